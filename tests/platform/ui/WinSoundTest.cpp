// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the sound functions: the MCI interpreter's answers, and PlaySound's checks of the
// file before anything reaches the audio output.
#include "ui/SoundTestHooks.h"
#include "ui/WinSound.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(WinSoundTest, MciKnowsTheSequencerOnly)
{
    AfxResetMciDevices();
    const std::string folder = tarvik::test::MakeTempFolder("mci");
    const std::string tune = folder + "/a tune.mid";
    ASSERT_TRUE(tarvik::test::WriteFile(tune, "MThd"));
    const struct
    {
        std::string command;
        MCIERROR result;
    } steps[] = {
        {"open \"" + folder + "/missing.mid\" type sequencer alias Song", MCIERR_FILE_NOT_FOUND},
        {"open \"" + tune + "\" type mpegvideo alias Song", MCIERR_INVALID_DEVICE_NAME},
        {"play Song from 0", MCIERR_INVALID_DEVICE_NAME},
        {"open \"" + tune + "\" type sequencer alias Song", 0},
        {"open \"" + tune + "\" type sequencer alias song", MCIERR_DUPLICATE_ALIAS},
        {"play Song from 0 notify", MCIERR_SEQ_NOMIDIPRESENT},
        {"stop SONG", 0},
        {"close Song", 0},
        {"stop Song", MCIERR_INVALID_DEVICE_NAME},
        {"open \"" + tune + "\"", 0}, // the type follows from the extension, the alias is the file
        {"close all", 0},
        {"stop \"" + tune + "\"", MCIERR_INVALID_DEVICE_NAME},
        {"pause Song", MCIERR_UNRECOGNIZED_COMMAND},
        {"", MCIERR_UNRECOGNIZED_COMMAND},
    };
    for (const auto& step : steps)
    {
        char answer[8] = "x";
        EXPECT_EQ(mciSendString(step.command.c_str(), answer, sizeof answer, nullptr), step.result)
            << step.command;
        EXPECT_EQ(answer[0], 0);
    }
}

TEST(WinSoundTest, PlaySoundChecksTheFileFirst)
{
    const std::string folder = tarvik::test::MakeTempFolder("wave");
    const std::string riffOnly = folder + "/short.wav";
    ASSERT_TRUE(tarvik::test::WriteFile(riffOnly, std::string("RIFF\4\0\0\0WAVE", 12))); // no format chunk
    const std::string text = folder + "/text.wav";
    ASSERT_TRUE(tarvik::test::WriteFile(text, "hello"));
    EXPECT_FALSE(PlaySound(riffOnly.c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(PlaySound(text.c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(PlaySound((folder + "/missing.wav").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(PlaySound("SystemStart", nullptr, SND_ALIAS | SND_ASYNC));
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_PURGE));
}
