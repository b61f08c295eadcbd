/*
 * Checks the numbers and words the loading panel shows. One parameterized test builds a
 * DownloadProgress from each row of a table and compares its share and text; a plain test pins the
 * message of each loading step.
 */
#include "LoadingPanel.h"

#include <gtest/gtest.h>

namespace {

struct ProgressCase {
    std::uint64_t received;
    std::optional<std::uint64_t> expected;
    std::optional<double> share;
    const char* text;
};

class DownloadProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(DownloadProgressTest, ShareAndText) {
    const DownloadProgress progress{GetParam().received, GetParam().expected};
    EXPECT_EQ(progress.Share().has_value(), GetParam().share.has_value());
    if (GetParam().share) {
        // The tolerance is fine enough to tell one missing byte of 28,700,000, a gap of about
        // 3.5e-8, from a whole download.
        EXPECT_NEAR(*progress.Share(), *GetParam().share, 1e-9);
    }
    EXPECT_EQ(progress.Text(), GetParam().text);
}

// Megabytes are millions of bytes rounded to one decimal, while the percentage is cut down:
// 28,699,999 bytes read as 28.7 MB but 99%. An expected size that is absent or zero gives no
// share, and the text is the received amount alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadProgressTest,
    ::testing::Values(ProgressCase{12'345'678, 28'700'000, 12'345'678 / 28.7e6, "12.3 / 28.7 MB  43%"},
                      ProgressCase{0, 28'700'000, 0.0, "0.0 / 28.7 MB  0%"},
                      // 100% only once the last byte is in.
                      ProgressCase{28'699'999, 28'700'000, 28'699'999 / 28.7e6, "28.7 / 28.7 MB  99%"},
                      ProgressCase{28'700'000, 28'700'000, 1.0, "28.7 / 28.7 MB  100%"},
                      ProgressCase{5'000'000, std::nullopt, std::nullopt, "5.0 MB"},
                      ProgressCase{100, 0, std::nullopt, "0.0 MB"},
                      // A server that sends more than it named never shows past the whole.
                      ProgressCase{3'000'000, 2'000'000, 1.0, "3.0 / 2.0 MB  100%"}));

TEST(LoadingStepText, EveryStepSaysWhatItDoes) {
    EXPECT_EQ(LoadingStepText(LoadingStep::CheckingForUpdate), "更新を確認しています…");
    EXPECT_EQ(LoadingStepText(LoadingStep::Downloading), "ダウンロードしています…");
    EXPECT_EQ(LoadingStepText(LoadingStep::Installing), "インストールしています…");
    EXPECT_EQ(LoadingStepText(LoadingStep::LoadingPictures), "画像を読み込んでいます…");
}

}  // namespace
