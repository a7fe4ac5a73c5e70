/*
 * Plays local sound files through one backend shared by every media player object, so with the Qt
 * backend a new sound replaces the one before it.
 */
#include "platform/MediaPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace {

class QtSound final : public SoundBackend {
public:
    bool playSound(const QString &file) override
    {
        const QFileInfo info(file);
        if (!info.isFile() || !info.isReadable())
            return false;
        if (!m_player) {
            // Created on first use, so a machine without audio output still
            // starts; owned by the application, so it goes before the application does.
            m_player = new QMediaPlayer(QCoreApplication::instance());
            m_player->setAudioOutput(new QAudioOutput(m_player));
        }
        m_player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        m_player->play();
        // Playback goes on by itself after this: true means the file was readable and play was
        // requested, not that it could be decoded.
        return true;
    }
    void stopSound() override
    {
        if (m_player)
            m_player->stop();
    }

private:
    // Turns null when the application deletes the player, so this static object, which outlives
    // it, holds no dangling pointer.
    QPointer<QMediaPlayer> m_player;
};

SoundBackend *&installed()
{
    static SoundBackend *b = nullptr;
    return b;
}

} // namespace

SoundBackend &Sound()
{
    static QtSound qt;
    return installed() ? *installed() : qt;
}

void SetSound(SoundBackend *backend) { installed() = backend; }

TMediaPlayer::TMediaPlayer(QObject *parent) : QObject(parent) {}

bool TMediaPlayer::Play(const QString &file)
{
    m_media = Sound().playSound(file);
    return m_media;
}

void TMediaPlayer::Stop()
{
    // After a failed Play, or before the first one, the backend is not touched.
    if (m_media)
        Sound().stopSound();
}
