#pragma once

#include <string>

#include "diagram_file/CommentSave.h"

namespace dgr {

// Why a comment save failed, in Russian words for the comment window.
std::string SaveProblemText(const CommentSaveResult& result);

// The system's error number as the reason a write failed, in Russian words; otherwise where the
// number is 0 (no system error) or, with the number, where no words are known for it.
std::string SystemReason(int error, const char* otherwise);

}  // namespace dgr
