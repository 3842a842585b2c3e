#pragma once

#include <string>

#include "diagram_file/CommentSave.h"

namespace dgr {

// Why a comment save failed, in Russian words for the comment window.
std::string SaveProblemText(const CommentSaveResult& result);

}  // namespace dgr
