/*
 * Makes the texts of the loading panel: a fixed line for each step, and the amount downloaded with
 * a percentage when the total is known.
 */
#include "LoadingPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Decimal megabytes, not 1024 * 1024.
constexpr double kBytesPerMegabyte = 1000.0 * 1000.0;

std::string Megabytes(std::uint64_t bytes) {
    // Large enough for any 64-bit count, which needs at most 16 characters here.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / kBytesPerMegabyte);
    return text;
}

}  // namespace

std::string LoadingStepText(LoadingStep step) {
    switch (step) {
        case LoadingStep::CheckingForUpdate:
            return "更新を確認しています…";
        case LoadingStep::Downloading:
            return "ダウンロードしています…";
        case LoadingStep::Installing:
            return "インストールしています…";
        case LoadingStep::LoadingPictures:
            // Leaves the switch for the return below, which also gives a text for a value outside
            // the enum.
            break;
    }
    return "画像を読み込んでいます…";
}

std::optional<double> DownloadProgress::Share() const {
    // A size of 0 counts as unknown, which also avoids dividing by zero.
    if (!expectedBytes || *expectedBytes == 0) {
        return std::nullopt;
    }
    // More bytes than the server named still give 1.
    return std::clamp(static_cast<double>(receivedBytes) / static_cast<double>(*expectedBytes), 0.0, 1.0);
}

std::string DownloadProgress::Text() const {
    const auto share = Share();
    if (!share) {
        return Megabytes(receivedBytes) + " MB";
    }
    // Rounded down: 100% only once the last byte is in.
    const int percent = static_cast<int>(std::floor(*share * 100.0));
    // With 999,999 of 1,000,000 bytes both amounts round to 1.0, yet the percentage stays at 99.
    return Megabytes(receivedBytes) + " / " + Megabytes(*expectedBytes) + " MB  " + std::to_string(percent) +
           "%";
}
