#pragma once
// Paths below the data root ("data/") and the names shown for data files.

#include <cstddef>
#include <string>

constexpr size_t DATA_ROOT_BUFFER_SIZE = 4098;
extern char BRX_Root_Data_Dir[DATA_ROOT_BUFFER_SIZE];

// The data root followed by p.
std::string convertPath(const std::string &p);
// p inside the chosen graphics or sound pack, else inside the "Classic" pack.
std::string convertPath(const std::string &p, const std::string &pack);
std::string convertPartialPath(const std::string &p);
std::string getDirectorySeperator();

bool File_Exists(const std::string &p);
std::string getFileFromPath(const std::string &p);
char *strlwr(char *s);
int GetScreenBackgroundFade();

// The file name of src without folder and without its last extension,
// written into dest (at most destSize bytes, always terminated).
void GetNameFromFileName(char *dest, size_t destSize, const char *src);
std::string GetNameFromFileName(const std::string &src);

// "john_castle of doom.map" -> "Castle of doom".
std::string stripCreatorAndDotMap(const std::string &name);
