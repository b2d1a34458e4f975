// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <optional>
#include <string>

namespace moko {

// Where the kernel shows the input devices; tests give folders of their own.
struct InputFolders {
    QString devices = QStringLiteral("/sys/class/input");  // event*/device/capabilities/key
    QString nodes = QStringLiteral("/dev/input");          // event* and js*, watched
};

// Tells whether a game controller is plugged in, without loading anything of
// a game-controller library: it reads what the kernel says of each input
// device, and watches the device folder for new ones through inotify (no
// thread). A missing folder only means nothing is ever found.
class PadWatch : public QObject {
    Q_OBJECT

public:
    explicit PadWatch(InputFolders folders = {}, QObject* parent = nullptr);
    ~PadWatch() override;
    PadWatch(const PadWatch&) = delete;
    PadWatch& operator=(const PadWatch&) = delete;

    bool present() const;

    // Whether a device's key capabilities (the kernel's bitmap: hex words,
    // the highest first) hold a gamepad's or a joystick's buttons.
    static bool hasPadButtons(QByteArrayView keyCapabilities);

signals:
    // A device came or went; present() may have changed.
    void changed();

private:
    std::string devices_, nodes_;
    int inotify_ = -1;
    std::optional<QSocketNotifier> notifier_;
};

}  // namespace moko
