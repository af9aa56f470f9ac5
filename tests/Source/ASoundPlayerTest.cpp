// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the sound player: result codes per kind of file, the MCI commands of MIDI files
// played once and again, and a wave sound that stops the MIDI sequence first.
#include "Windows/ASoundPlayer.h"

#include "support/TestSupport.h"

#include "ui/SoundTestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// One list for both kinds of output, so that the order between wave and MCI calls can be compared
// as well. It is global because the hooks are plain functions without an object; SetUp empties it
// for each test.
std::vector<std::string> g_events; // MCI commands and "wave:<path>" / "wave:stop"

BOOL recordWave(LPCTSTR path)
{
    // A null path is the request to silence the current wave sound and is recorded under its own
    // name.
    g_events.push_back(path ? std::string("wave:") + path : "wave:stop");
    // Reports success, so a WaveRefused result in these tests cannot come from the output itself.
    return TRUE;
}

void recordMci(LPCTSTR command)
{
    g_events.push_back(command);
}

// A RIFF/WAVE file with a PCM format chunk and four samples.
std::string waveBytes()
{
    // The lengths are given explicitly because the texts contain zero bytes, at which a
    // std::string made from a plain literal would end.
    std::string fmt("fmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0", 24);
    std::string data("data\x08\0\0\0\0\0\0\0\0\0\0\0", 16);
    std::string riff("RIFF\0\0\0\0WAVE", 12);
    // The size field counts what follows it: 4 for "WAVE", 24 and 16, together 44. That fits in
    // the lowest byte, so the other three stay zero.
    riff[4] = static_cast<char>(4 + fmt.size() + data.size());
    return riff + fmt + data;
}

class ASoundPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        // Both outputs are replaced before a player exists, so no test makes a sound or needs a
        // device.
        AfxSetSoundOutputHook(recordWave);
        AfxSetMciCommandHook(recordMci);
        m_folder = tarvik::test::MakeTempFolder("sounds");
    }
    void TearDown() override
    {
        AfxSetSoundOutputHook(nullptr);
        AfxSetMciCommandHook(nullptr);
    }
    // Writes the bytes under the given name in the test's folder and returns the full path. The
    // kind of file depends on the extension, so the name matters as much as the content.
    std::string file(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_folder + "/" + name;
        EXPECT_TRUE(tarvik::test::WriteFile(path, bytes));
        return path;
    }

    std::string m_folder;
};
} // namespace

TEST_F(ASoundPlayerTest, ResultDependsOnTheKindOfFile)
{
    // A folder with a wave file's name: the path exists, yet it must be reported like a missing
    // file.
    std::filesystem::create_directory(m_folder + "/folder.wav");
    // The extension selects the kind in upper, lower or mixed case. For wave files the content is
    // then checked too, since broken.wav is refused although its name is right.
    const struct
    {
        std::string path;
        int result;
    } cases[] = {
        {m_folder + "/missing.wav", ASoundPlayer::PathNotFound},
        {m_folder + "/folder.wav", ASoundPlayer::PathNotFound},
        {file("noextension", "x"), ASoundPlayer::UnsupportedKind},
        {file("song.mp3", "ID3"), ASoundPlayer::UnsupportedKind},
        {file("ding.WAV", waveBytes()), 0},
        {file("ding.wav", waveBytes()), 0},
        {file("broken.wav", "not a wave file"), ASoundPlayer::WaveRefused},
        {file("tune.MID", "MThd"), ASoundPlayer::NoMidiDevice}, // no MIDI synthesizer here
        {file("tune.midi", "MThd"), ASoundPlayer::NoMidiDevice},
        {file("tune.Rmi", "RIFF"), ASoundPlayer::NoMidiDevice},
    };
    // One player handles all the rows, so a result must not depend on what was played before.
    ASoundPlayer player;
    for (const auto& c : cases)
        EXPECT_EQ(player.Play(c.path.c_str()), c.result) << c.path;
}

TEST_F(ASoundPlayerTest, MissingFileSendsNoMciCommand)
{
    ASoundPlayer player;
    EXPECT_EQ(player.Play((m_folder + "/gone.mid").c_str()), ASoundPlayer::PathNotFound);
    // Not even the usual stop commands are sent, so a wrong path leaves a sound that is playing
    // alone.
    EXPECT_TRUE(g_events.empty());
}

TEST_F(ASoundPlayerTest, SameMidiFileIsOpenedOnlyOnce)
{
    const std::string tune = file("tune.mid", "MThd");
    ASoundPlayer player;
    player.Play(tune.c_str());
    player.Play(tune.c_str());
    // The first call stops both outputs, closes all devices, opens the file and plays it. The
    // second finds the same file and goes from the stop straight to playing from 0. The player
    // thus remembers the path even though Play reports no MIDI device here.
    const std::vector<std::string> expected = {
        "wave:stop",
        "stop MidiDemo",
        "close all",
        "open \"" + tune + "\" type sequencer alias MidiDemo",
        "play MidiDemo from 0",
        "wave:stop",
        "stop MidiDemo",
        "play MidiDemo from 0",
    };
    EXPECT_EQ(g_events, expected);

    // Another MIDI file closes every device first.
    const std::string other = file("other.mid", "MThd");
    g_events.clear();
    player.Play(other.c_str());
    // Guards the two indexes below; positions 0 and 1 hold the stops of the wave and the sequence.
    ASSERT_GE(g_events.size(), 4u);
    EXPECT_EQ(g_events[2], "close all");
    EXPECT_EQ(g_events[3], "open \"" + other + "\" type sequencer alias MidiDemo");
}

TEST_F(ASoundPlayerTest, WaveStopsTheMidiSequenceFirst)
{
    const std::string tune = file("tune.mid", "MThd");
    const std::string ding = file("ding.wav", waveBytes());
    ASoundPlayer player;
    player.Play(tune.c_str());
    // Leaves only the events of the wave sound for the comparison.
    g_events.clear();
    EXPECT_EQ(player.Play(ding.c_str()), 0);
    // The alias is stopped but not closed, and the new sound starts only after both stops.
    const std::vector<std::string> expected = {"wave:stop", "stop MidiDemo", "wave:" + ding};
    EXPECT_EQ(g_events, expected);
}
