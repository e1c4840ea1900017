/*
 * Fetches the questionnaire notice as a single row, with no list around it, and replaces the
 * stored one with it.
 */
#pragma once

#include "model/records/TQuestionnaire.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes the questionnaire notice.
class GetQuestionnaireApi : public AuthenticateApiBase<TQuestionnaire> {
public:
    GetQuestionnaireApi() : AuthenticateApiBase("GetQuestionnaire") {
        OnData([](const TQuestionnaire& row) { TQuestionnaire::ReplaceAll(row); });
    }
};

}  // namespace velmor
