// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the sound functions: the MCI interpreter's answers, and PlaySound's checks of the
// file before anything reaches the audio output, and the checks of Beep.
#include "ui/SoundTestHooks.h"
#include "ui/WinSound.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// A start that plays no sound does not load Qt Multimedia: the sound output comes with the first
// wave file PlaySound accepts (whether it then plays depends on the machine's audio output).
TEST(WinSoundTest, TheSoundOutputIsLoadedWithTheFirstSound)
{
    const auto mapped = [](const char* library)
    { return tarvik::test::ReadFile("/proc/self/maps").find(library) != std::string::npos; };
    ASSERT_FALSE(mapped("libQt6Multimedia.so")) << "the test program itself links no Qt Multimedia";
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_PURGE));
    const std::string folder = tarvik::test::MakeTempFolder("wave");
    const std::string text = folder + "/text.wav";
    ASSERT_TRUE(tarvik::test::WriteFile(text, "hello"));
    EXPECT_FALSE(PlaySound(text.c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(mapped("libtarviksound.so")) << "stopping and refused files load nothing";

    // 44 bytes of header (PCM, mono, 8000 Hz, 8 bits) and four samples.
    std::string wave(
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x04\0\0\0", 44);
    wave += std::string(4, '\x80');
    const std::string tone = folder + "/tone.wav";
    ASSERT_TRUE(tarvik::test::WriteFile(tone, wave));
    PlaySound(tone.c_str(), nullptr, SND_FILENAME | SND_ASYNC);
    EXPECT_TRUE(mapped("libtarviksound.so"));
    EXPECT_TRUE(mapped("libQt6Multimedia.so"));
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_PURGE));
}

namespace
{
std::vector<std::pair<DWORD, DWORD>> g_beeps;
BOOL recordBeep(DWORD dwFreq, DWORD dwDuration)
{
    g_beeps.emplace_back(dwFreq, dwDuration);
    return TRUE;
}
} // namespace

// Beep refuses what no speaker can sound, hands the rest to the tone output (here the hook), and
// without the hook returns once its time has passed.
TEST(WinSoundTest, BeepChecksTheFrequencyAndReachesTheToneOutput)
{
    g_beeps.clear();
    AfxSetBeepHook(&recordBeep);
    EXPECT_FALSE(Beep(36, 100));
    EXPECT_FALSE(Beep(32768, 100));
    EXPECT_TRUE(Beep(37, 0));
    EXPECT_TRUE(Beep(1000, 100));
    EXPECT_EQ(g_beeps, (std::vector<std::pair<DWORD, DWORD>>{{37, 0}, {1000, 100}}));
    EXPECT_EQ(AfxSetBeepHook(nullptr), &recordBeep);

    EXPECT_TRUE(Beep(440, 1)) << "the offscreen platform sounds nothing, and says it has sounded";
    EXPECT_EQ(g_beeps.size(), 2u) << "the hook is gone";
}
