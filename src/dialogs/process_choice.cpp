#include "dialogs/process_choice.h"

#include "base/text.h"

bool isRegistrableProcessPath(const char* path)
{
    return path != nullptr && findFirstChar(path, '\\') >= 0;
}
