// The controller's clock: time_settings, kgs-time_settings and time_left.
#include "GtpArgs.h"
#include "GtpSession.h"

namespace igo::gtp {
namespace {

// One bad word fails the whole list. No words give an empty list, not a failure, which "none" in
// KgsTimeSettings relies on.
std::optional<std::vector<int>> NonNegativeInts(const std::vector<std::string>& words) {
    std::vector<int> values;
    for (const std::string& w : words) {
        const std::optional<int> v = ParseInt(w);
        if (!v || *v < 0) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

}  // namespace

void GtpSession::RegisterClockCommands() {
    handlers_["time_settings"] = [this](const Args& a) { return TimeSettings(a); };
    handlers_["kgs-time_settings"] = [this](const Args& a) { return KgsTimeSettings(a); };
    handlers_["time_left"] = [this](const Args& a) { return TimeLeft(a); };
}

// main_time byo_yomi_time byo_yomi_stones: Canadian overtime; a period without stones means
// no limit at all, and so does no time at all.
GtpSession::Reply GtpSession::TimeSettings(const Args& args) {
    // The count is tested first, so the three indexes below are valid.
    const auto values = args.size() == 3 ? NonNegativeInts(args) : std::nullopt;
    if (!values) return Fail("syntax error");
    const int main = (*values)[0], period = (*values)[1], stones = (*values)[2];
    // "0 30 0" and "0 0 0" lift the limit. "600 0 0" goes on to Set, which turns a zero period
    // into no overtime, so 600 seconds are all there is. "0 30 5" starts in overtime at once.
    if ((period > 0 && stones == 0) || (main == 0 && period == 0)) {
        clock_.SetUnlimited();
    } else {
        clock_.Set(main, GameClock::Overtime::kCanadian, period, stones);
    }
    return Ok();
}

// none | absolute main | byoyomi main period periods | canadian main period stones
GtpSession::Reply GtpSession::KgsTimeSettings(const Args& args) {
    // Also guards args[0] and the begin() + 1 below, which need at least one word.
    if (args.empty()) return Fail("syntax error");
    const std::string& kind = args[0];
    const auto values = NonNegativeInts(Args(args.begin() + 1, args.end()));
    if (!values) return Fail("syntax error");
    const std::vector<int>& v = *values;
    // Each kind is matched together with its number of values, so v is never read past its end,
    // and a known kind with a value too many or too few falls through to the syntax error.
    if (kind == "none" && v.empty()) {
        clock_.SetUnlimited();
    } else if (kind == "absolute" && v.size() == 1) {
        clock_.Set(v[0], GameClock::Overtime::kNone, 0, 0);
    } else if (kind == "byoyomi" && v.size() == 3) {
        clock_.Set(v[0], GameClock::Overtime::kJapanese, v[1], v[2]);
    } else if (kind == "canadian" && v.size() == 3) {
        clock_.Set(v[0], GameClock::Overtime::kCanadian, v[1], v[2]);
    } else {
        return Fail("syntax error");
    }
    return Ok();
}

GtpSession::Reply GtpSession::TimeLeft(const Args& args) {
    if (args.size() != 3) return Fail("syntax error");
    const std::optional<int> colour = ParseColour(args[0]);
    const std::optional<double> seconds = ParseFloat(args[1]);
    const std::optional<int> stones = ParseInt(args[2]);
    // Fractions of a second are accepted, negative figures are not.
    if (!colour || !seconds || *seconds < 0 || !stones || *stones < 0) return Fail("syntax error");
    // Replaces this side's account, so the controller's figures override what Spent has counted.
    // It does not switch a limit on: under an unlimited clock they bound no move.
    clock_.SetLeft(*colour, *seconds, *stones);
    return Ok();
}

}  // namespace igo::gtp
