#pragma once

#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// While it lives, the calling thread opens, creates, renames and checks files as an ordinary user
// (nobody) would: a program run by root may write any file, so a test of a file the user may not
// write proves nothing as root. Only the thread's file-system identity changes, and back at the
// end. Run by an ordinary user, it changes nothing: that user's rights already hold.
class AsOrdinaryUser {
public:
    static constexpr uid_t User = 65534;
    static constexpr gid_t Group = 65534;

    AsOrdinaryUser() : root(::geteuid() == 0) {
        if (!root)
            return;
        ::setfsgid(Group);
        ::setfsuid(User);
    }
    ~AsOrdinaryUser() {
        if (!root)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // Gives the folder to the ordinary user, as the user's own project folder would be.
    static bool ownFolder(const QString& folder) {
        return ::geteuid() != 0 || ::chown(QFile::encodeName(folder).constData(), User, Group) == 0;
    }

private:
    bool root;
};
