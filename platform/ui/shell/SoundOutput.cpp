// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the sound output library over Qt Multimedia's QSoundEffect (see SoundOutput_p.h).
#include "ui/shell/SoundOutput_p.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaPlayer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cmath>
#include <memory>

namespace
{
// The one wave sound of the process; never deleted, like the application object it belongs to.
QSoundEffect* waveEffect()
{
    // The parent is read once, at the first call, so the application object has to exist before
    // any sound is asked for.
    static QSoundEffect* effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

// The one media player of the process, with its audio output.
QMediaPlayer* mediaPlayer()
{
    static QMediaPlayer* player = []
    {
        auto* created = new QMediaPlayer(QCoreApplication::instance());
        // The player does not own its audio output and is silent without one; making the output a
        // child of the player ties their lifetimes together.
        created->setAudioOutput(new QAudioOutput(created));
        return created;
    }();
    return player;
}
} // namespace

bool TarvikSoundHasOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void TarvikSoundPlay(const char* path)
{
    QSoundEffect* effect = waveEffect();
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    effect->play();
}

void TarvikSoundStop()
{
    waveEffect()->stop();
}

void TarvikSoundTone(int frequency, int milliseconds)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // A device that refuses 16-bit mono at 44100 Hz gets its own preferred format, which is why
    // the loop below handles several channel counts and sample types.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    const int channels = std::max(format.channelCount(), 1);
    const int rate = std::max(format.sampleRate(), 8000);
    // The product is taken in 64 bits before dividing: 200 ms at 44100 Hz gives 8820 frames, or
    // 17640 bytes in 16-bit mono. A negative duration counts as zero and gives an empty buffer.
    const qint64 frames = static_cast<qint64>(rate) * std::max(milliseconds, 0) / 1000;
    // The tone, with 5 ms ramps at both ends so it starts and stops without a click.
    QByteArray pcm(static_cast<qsizetype>(frames * format.bytesPerFrame()), '\0');
    const double ramp = rate * 0.005;
    for (qint64 frame = 0; frame < frames; ++frame)
    {
        // The smallest of full level, fade-in and fade-out wins. At 44100 Hz the ramp is 220.5
        // frames, so frame 0 is silent and frame 110 is at about half level; a tone shorter than
        // 10 ms never reaches full level.
        const double envelope = std::min({1.0, frame / ramp, (frames - frame) / ramp});
        // The factor 0.4 keeps samples well inside -1 to 1, so the integer conversions below
        // cannot overflow; the 16-bit peak is about 13106.
        const double sample = 0.4 * envelope * std::sin(2.0 * M_PI * frequency * frame / rate);
        for (int channel = 0; channel < channels; ++channel)
        {
            // Samples are interleaved by frame, and each channel gets the same value.
            char* at = pcm.data() + frame * format.bytesPerFrame() + channel * format.bytesPerSample();
            switch (format.sampleFormat())
            {
            case QAudioFormat::UInt8:
                *reinterpret_cast<quint8*>(at) = static_cast<quint8>(128 + sample * 127);
                break;
            case QAudioFormat::Int16:
                *reinterpret_cast<qint16*>(at) = static_cast<qint16>(sample * 32767);
                break;
            case QAudioFormat::Int32:
                *reinterpret_cast<qint32*>(at) = static_cast<qint32>(sample * 2147483647.0);
                break;
            case QAudioFormat::Float:
                *reinterpret_cast<float*>(at) = static_cast<float>(sample);
                break;
            default:
                // An unknown sample format has zero bytes per sample, so the buffer is empty and
                // there is nothing to write.
                break;
            }
        }
    }
    // The sink reads from this buffer after the function has returned, so both live on the heap
    // until the state handler disposes of them.
    auto* buffer = new QBuffer(QCoreApplication::instance());
    buffer->setData(pcm);
    buffer->open(QIODevice::ReadOnly);
    auto* sink = new QAudioSink(device, format, QCoreApplication::instance());
    auto done = std::make_shared<bool>(false);
    QObject::connect(sink, &QAudioSink::stateChanged, sink,
                     [sink, buffer, done](QAudio::State state)
                     {
                         // Idle means the buffer has been played out. The stop() below can raise
                         // the signal again, and the shared flag makes that second call return at
                         // once.
                         if (*done || (state != QAudio::IdleState && state != QAudio::StoppedState))
                             return;
                         *done = true;
                         sink->stop();
                         // The handler runs inside the sink's own signal, so the deletion has to
                         // wait for the event loop.
                         sink->deleteLater();
                         buffer->deleteLater();
                     });
    sink->start(buffer);
}

void TarvikMediaPlay(const char* path)
{
    QMediaPlayer* player = mediaPlayer();
    player->stop();
    player->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    player->play();
}

void TarvikMediaStop()
{
    QMediaPlayer* player = mediaPlayer();
    player->stop();
    // An empty source makes the player let go of the file; TarvikMediaPlay sets a new one each
    // time.
    player->setSource(QUrl());
}
