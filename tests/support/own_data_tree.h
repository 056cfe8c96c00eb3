#pragma once
// A data tree of a test's own: a fresh temporary folder becomes the working
// folder, so that the relative data root ("data/") and the content lists'
// relative pack paths name what the test puts there. The old working folder
// comes back and the temporary one goes when the tree goes.

#include <sys/stat.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

#include "support/process_runner.h"

namespace testsupport {

class OwnDataTree
{
  public:
    // Makes each folder named, in order (parents first), below the new
    // working folder; ok tells whether all went well.
    explicit OwnDataTree(std::initializer_list<const char *> folders)
    {
        if (!getcwd(oldDir, sizeof oldDir))
            return;
        root = MakeTempDir();
        if (root.empty() || chdir(root.c_str()) != 0)
            return;
        ok = true;
        for (const char *folder : folders)
            ok = ok && mkdir(folder, 0755) == 0;
    }
    ~OwnDataTree()
    {
        if (!root.empty() && chdir(oldDir) == 0)
            RemoveTree(root);
    }
    OwnDataTree(const OwnDataTree &) = delete;
    OwnDataTree &operator=(const OwnDataTree &) = delete;

    bool ok = false;

  private:
    char oldDir[4096] = {};
    std::string root;
};

} // namespace testsupport
