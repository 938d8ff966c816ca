#pragma once
// One program per program folder: the first start holds the lock
// "confing/quorvel.lock"; a later start leaves the request file
// "confing/quorvel.show" and ends, and the running program, watching that
// folder, brings its main window forward.
#include <QObject>
#include <filesystem>

#include "core/files.hpp"

class QFileSystemWatcher;

namespace qv {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(std::filesystem::path programDir, QObject* parent = nullptr);

    // True when this is the one running program (also when the folder takes
    // no lock file: then nothing is shared to protect); false when another
    // program runs there and has been asked to come forward.
    bool claim();

signals:
    // A later start asked for the main window.
    void showRequested();

private:
    void checkRequest();

    std::filesystem::path folder_;
    FileLock lock_;
    QFileSystemWatcher* watcher_ = nullptr;
};

}  // namespace qv
