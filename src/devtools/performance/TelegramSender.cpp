/*
 * Sends a text or a file to a chat bot over HTTP, or writes it to a folder when the settings lack
 * the address or the token. Both public functions build the whole content first and then start one
 * routine on the caller's component. A failed request or write is logged and not tried again, and
 * the callback runs all the same.
 */
#include "devtools/performance/TelegramSender.h"

#include "core/config/ServicesConfig.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace sawline::PerformanceTest::TelegramSender {

namespace {

const ChatBotSettings& Settings()
{
    return Config<ServicesConfig>().chatBot;
}

// Looks at the settings alone and not at the network, so an offline device still takes the request
// route.
bool IsConnected()
{
    return !Settings().url.empty() && !Settings().token.empty();
}

std::string BaseUrl()
{
    return Settings().url + "/bot" + Settings().token + "/";
}

// "a&b c" becomes "a%26b%20c", so a message can't end its form field early. A letter of several
// bytes is escaped byte by byte, and the unsigned type keeps those bytes in the range that isalnum
// accepts.
std::string UrlEncoded(std::string_view text)
{
    std::string encoded;
    for (const unsigned char letter : text)
        encoded += std::isalnum(letter) || letter == '-' ? std::string(1, static_cast<char>(letter))
                                                         : fmt::format("%{:02X}", letter);
    return encoded;
}

// The address holds the token, so no log line may repeat it or an error that quotes it.
Routine Post(std::string method, std::string contentType, std::string body, std::function<void()> onComplete)
{
    const HttpCall call = Platform::Http().Send({.method = HttpMethod::Post,
                                                 .url = BaseUrl() + method,
                                                 .headers = {{"Content-Type", contentType}},
                                                 .body = std::move(body)});
    co_await Until([call] { return call->has_value(); });
    if (!call->value().IsSuccess())
        Log::Error(fmt::format("The chat bot's {} failed with status {}", method, call->value().status));
    if (onComplete)
        onComplete();
}

// The texts are taken by value because the routine goes on after its caller's locals are gone.
Routine PutInOutbox(std::string name, std::string bytes, std::function<void()> onComplete)
{
    try {
        Platform::Files().CreateFolder("Outbox");
        Platform::Files().WriteAtomically("Outbox/" + name, bytes);
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
    co_await NextFrame();
    if (onComplete)
        onComplete();
}

} // namespace

void SendTextMessage(Component& component, const std::string& message)
{
    const std::string form =
        "chat_id=" + UrlEncoded(Settings().chatId) + "&text=" + UrlEncoded(message) + "&parse_mode=HTML";
    component.StartRoutine(IsConnected() ? Post("sendMessage", "application/x-www-form-urlencoded", form, {})
                                         : PutInOutbox("message.html", message, {}));
}

void SendFileMessage(Component& component, const std::string& filePath, std::function<void()> onComplete)
{
    if (filePath.empty() || !Platform::Files().FileExists(filePath)) {
        Log::Error("Invalid path");
        return;
    }
    const std::string name = std::filesystem::path(filePath).filename();
    const std::string bytes = Platform::Files().Read(filePath);
    if (!IsConnected()) {
        component.StartRoutine(PutInOutbox(name, bytes, std::move(onComplete)));
        return;
    }

    // The boundary must not occur in the file, or the receiver would cut the part there. A file
    // that holds "sawline-results" gets "sawline-results-", with more dashes for as long as that
    // is found too.
    std::string boundary = "sawline-results";
    while (bytes.find(boundary) != std::string::npos)
        boundary += '-';
    const std::string form =
        fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"chat_id\"\r\n\r\n{1}\r\n"
                    "--{0}\r\nContent-Disposition: form-data; name=\"document\"; filename=\"{2}\"\r\n"
                    "Content-Type: application/octet-stream\r\n\r\n{3}\r\n--{0}--\r\n",
                    boundary, Settings().chatId, name, bytes);
    component.StartRoutine(
        Post("sendDocument", "multipart/form-data; boundary=" + boundary, form, std::move(onComplete)));
}

} // namespace sawline::PerformanceTest::TelegramSender
