#pragma once

#include "engine/platform/HttpClient.h"

namespace sawline {

// Stands in for the remote-configuration server: it answers with the variables and the cohort of the settings.
HttpResponse AnswerRemoteConfigLocally(const HttpRequest& request);

} // namespace sawline
