#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Lumo {

// A list of handlers called in order of connection. Handlers may connect or disconnect (even
// themselves) while the signal is being raised; the change applies from the next raise.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;
    using Connection = std::uint64_t;

    Connection Connect(Handler h) {
        m_handlers.emplace_back(++m_lastId, std::move(h));
        return m_lastId;
    }
    void Disconnect(Connection id) {
        std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void DisconnectAll() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }
    std::size_t Size() const { return m_handlers.size(); }

    void Raise(Args... args) const {
        auto snapshot = m_handlers;
        for (auto& [id, handler] : snapshot)
            if (handler) handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

  private:
    std::vector<std::pair<Connection, Handler>> m_handlers;
    Connection m_lastId = 0;
};

}  // namespace Lumo
