#pragma once
// The files a long list of image names stands for, found as
// FindExistingOrInInstallFolder finds each (Changeschedule.h): the name itself
// when that file exists, else the install folder and the name. Each look is one
// file system call, and a long list's looks are shared among a few threads
// (ShareAmongThreads, Threadshare.h).
#include <functional>
#include <string>
#include <vector>

// The file found for each of the count names that nameAt gives (called from several
// threads at once, so it must only read), "" where neither file exists.
std::vector<std::string> FindExistingFiles(int count, const std::function<const std::string&(int index)>& nameAt,
                                           const std::string& installFolder);
