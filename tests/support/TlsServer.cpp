/*
 * Runs an HTTPS server on a thread of its own, with a fresh key and a self-signed certificate that
 * is also written to a file for the client. Each request is translated, recorded under a lock and
 * then answered by the test's handler. The game's side runs on the test's thread, so a test has to
 * keep stepping frames while it waits for an answer.
 */
#include "support/TlsServer.h"

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/Platform.h"
#include "support/Frames.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <mutex>
#include <thread>

namespace sawline::test {
namespace {

using namespace std::chrono_literals;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr auto host = "127.0.0.1";
constexpr auto certificateFile = "certificate.pem";

Certificate SelfSigned(EVP_PKEY* key)
{
    constexpr long validSeconds = 3600;
    Certificate certificate(X509_new(), X509_free);
    X509* draft = certificate.get();
    X509_set_version(draft, X509_VERSION_3);
    // Valid from an hour before now to an hour after.
    X509_gmtime_adj(X509_getm_notBefore(draft), -validSeconds);
    X509_gmtime_adj(X509_getm_notAfter(draft), validSeconds);
    X509_set_pubkey(draft, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(draft), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(draft, X509_get_subject_name(draft));
    // The signature covers the fields set above, so signing comes last.
    X509_sign(draft, key, EVP_sha256());
    return certificate;
}

HttpRequest Translate(const httplib::Request& request)
{
    const HttpMethod method = request.method == "POST"   ? HttpMethod::Post
                              : request.method == "HEAD" ? HttpMethod::Head
                                                         : HttpMethod::Get;
    // The server takes a multipart form apart; its parts are handed on one to a line.
    std::string body = request.body;
    // A text field "id" holding 7, without file name or type, becomes "id|||7".
    for (const auto& [name, part] : request.files)
        body += fmt::format("{}|{}|{}|{}\n", name, part.filename, part.content_type, part.content);
    return {method, request.path, {request.headers.begin(), request.headers.end()}, body};
}

} // namespace

// The order of the members matters: the certificate is made from the key, the server needs both,
// and the port comes from binding the server. The thread stands last, so it is destroyed before
// anything it uses.
struct TlsServer::State {
    Key key{EVP_RSA_gen(2048), EVP_PKEY_free};
    Certificate certificate = SelfSigned(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port(host);
    std::mutex mutex;
    std::vector<HttpRequest> requests;
    std::jthread thread;
};

TlsServer::TlsServer(HttpClient::StandIn handler) : state(std::make_unique<State>())
{
    // Writing to a connection that the other side has closed would otherwise kill the whole
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps curl from sending loopback requests through a proxy set in the environment.
    setenv("no_proxy", host, 1);
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file((folder.path / certificateFile).c_str(), "w"),
                                                         BIO_free);
    PEM_write_bio_X509(file.get(), state->certificate.get());

    const httplib::Server::Handler serve = [this, handler](const httplib::Request& received, httplib::Response& reply) {
        const HttpRequest request = Translate(received);
        {
            // The lock ends before the handler runs, so a handler may call Requests() without
            // blocking itself.
            const std::scoped_lock lock(state->mutex);
            state->requests.push_back(request);
        }
        const HttpResponse response = handler(request);
        reply.status = response.status;
        reply.set_content(response.body, "application/json");
    };
    state->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    state->thread = std::jthread([this] { state->server.listen_after_bind(); });
    // Returns only once the server accepts connections. A failed bind gives no positive port, and
    // the check keeps that from waiting forever.
    while (state->port > 0 && !state->server.is_running())
        std::this_thread::sleep_for(1ms);
}

TlsServer::~TlsServer()
{
    // Stopping makes the listening call return; without it the join would never end.
    state->server.stop();
    state->thread.join();
}

std::string TlsServer::Url(std::string_view path) const
{
    return fmt::format("https://{}:{}{}", host, state->port, path);
}

std::string TlsServer::PublicKey() const
{
    // The first call only measures the length. The second writes and moves its pointer past the
    // end, hence the separate cursor.
    std::vector<unsigned char> encoded(i2d_PublicKey(state->key.get(), nullptr));
    unsigned char* cursor = encoded.data();
    i2d_PublicKey(state->key.get(), &cursor);
    std::string text;
    for (const unsigned char byte : encoded)
        text += fmt::format("{:02X}", byte);
    return text;
}

void TlsServer::Trust() const
{
    Platform::Replace<CurlHttpClient>(folder.path / certificateFile);
}

std::vector<HttpRequest> TlsServer::Requests() const
{
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

bool RunFramesUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        std::this_thread::sleep_for(2ms);
    }
    // Asked once more, so a result from the last frame before the deadline still counts. The
    // condition must therefore stay true once it has become so.
    return condition();
}

} // namespace sawline::test
