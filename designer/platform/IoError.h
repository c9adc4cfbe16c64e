#pragma once
// The file error codes and texts live beside the file writer, which the
// outside programs share without the designer's code.
#include "fileio/IoError.h"
