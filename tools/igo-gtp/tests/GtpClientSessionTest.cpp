// A graphical client's session replayed from its command log: every command is answered
// without an error.
#include <gtest/gtest.h>

#include <fstream>

#include "GtpSession.h"

namespace igo::gtp {
namespace {

TEST(ClientSession, TheConnectAndPlayLogGetsNoErrorAnswer) {
    std::ifstream log("tests/fixtures/gogui-connect.gtp");
    ASSERT_TRUE(log) << "run from the igo-gtp source folder";
    GtpSession session(3, {}, SearchBudget{0, 200});
    int answered = 0;
    for (std::string line; std::getline(log, line);) {
        const std::string answer = session.Handle(line);
        if (answer.empty()) continue;
        ++answered;
        EXPECT_EQ(answer[0], '=') << line << " -> " << answer;
        EXPECT_EQ(answer.substr(answer.size() - 2), "\n\n") << line;
    }
    EXPECT_EQ(answered, 31);
    EXPECT_TRUE(session.QuitRequested());
}

}  // namespace
}  // namespace igo::gtp
