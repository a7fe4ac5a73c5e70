#pragma once
// Sound: a form's media player plays a file once through the sound seam. The
// program plays through Qt Multimedia; tests install ScriptedUi, which records
// what would have sounded.
#include <QObject>
#include <QString>
#include <memory>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays the file once, on its own while the program goes on; false (and
    // nothing played, nothing said) when the file cannot be loaded.
    virtual bool playSound(const QString &file) = 0;
    virtual void stopSound() = 0;
};

// The sound backend in use; the Qt one unless a test installed another.
SoundBackend &Sound();
// Installs a backend (not owned); nullptr restores the Qt one.
void SetSound(SoundBackend *backend);

class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMediaPlayer(QObject *parent = nullptr);

    // Loads the file and plays it once; false (no sound, no message) when it cannot be loaded.
    bool Play(const QString &file);
    void Stop();
    // True once a file has been loaded.
    bool HasMedia() const { return m_media; }

private:
    bool m_media = false;
};
