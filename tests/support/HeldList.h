#pragma once

#include <QString>

namespace wm::test {

// A list locked as another program holding it for its edit would lock it (a flock on a
// descriptor of its own, which the program's edit lock cannot share), until it lets go or
// goes. The program's wait then names this test program as the holder.
class HeldList {
public:
    explicit HeldList(const QString& path);
    ~HeldList();
    HeldList(const HeldList&) = delete;
    HeldList& operator=(const HeldList&) = delete;

    void letGo();

    // The words the program's question names the holder with: "<this program> (process <id>)".
    static QString holderWords();
    // Whether another edit could take the lock of the file at path now.
    static bool isFree(const QString& path);

private:
    int fd;
};

} // namespace wm::test
