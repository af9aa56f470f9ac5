// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the sound output library over Qt Multimedia's QSoundEffect (see SoundOutput_p.h).
#include "ui/shell/SoundOutput_p.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace
{
// The one wave sound of the process; never deleted, like the application object it belongs to.
QSoundEffect* waveEffect()
{
    static QSoundEffect* effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

// The one media player of the process, with its audio output.
QMediaPlayer* mediaPlayer()
{
    static QMediaPlayer* player = []
    {
        auto* created = new QMediaPlayer(QCoreApplication::instance());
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
    player->setSource(QUrl());
}
