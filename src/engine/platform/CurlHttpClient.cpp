/*
 * Runs HTTPS requests side by side on one libcurl multi handle without blocking the frame.
 * BeginTransfer puts a Transfer on the wire, and PollTransfers moves them all along and writes
 * finished answers into the caller's HttpCall. A Transfer holds that call only weakly, so dropping
 * it abandons the request. Finished and abandoned transfers are both removed at the start of the
 * next poll.
 */
#include "engine/platform/CurlHttpClient.h"

#include "engine/assets/Base64.h"

#include <curl/curl.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace sawline {
namespace {

// 8 MiB, the limit for one response body.
constexpr size_t maxBodySize = 8 << 20;

// OPENSSL_free is a macro and cannot itself serve as a deleter.
struct OpenSslFree {
    void operator()(unsigned char* bytes) const { OPENSSL_free(bytes); }
};
using OpenSslBytes = std::unique_ptr<unsigned char, OpenSslFree>;

// curl knows a pinned key by the hash of the key together with its algorithm.
std::string PinOf(const std::string& hexadecimalKey)
{
    long size = 0;
    const OpenSslBytes encoded(OPENSSL_hexstr2buf(hexadecimalKey.c_str(), &size));
    // d2i_PublicKey moves the pointer it is given, so it gets a copy while encoded keeps the start
    // for freeing.
    const unsigned char* cursor = encoded.get();
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        encoded ? d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, size) : nullptr, EVP_PKEY_free);

    // Starting from null makes i2d_PUBKEY allocate the buffer, which withAlgorithm then owns.
    unsigned char* written = nullptr;
    const int writtenSize = key ? i2d_PUBKEY(key.get(), &written) : 0;
    const OpenSslBytes withAlgorithm(written);
    // Reached by bad hexadecimal text, by bytes that are no RSA key and by a failed encoding
    // alike.
    if (writtenSize <= 0)
        throw std::invalid_argument("The pinned key is not an RSA public key");

    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    SHA256(withAlgorithm.get(), static_cast<size_t>(writtenSize), reinterpret_cast<unsigned char*>(hash.data()));
    return "sha256//" + Base64::Encode(hash);
}

// Called by curl for each piece of the body; the unnamed size is 1 by curl's contract. Returning
// less than count makes curl end the transfer with a write error.
size_t AppendToBody(char* data, size_t, size_t count, std::string* body)
{
    if (body->size() + count > maxBodySize)
        return 0;
    body->append(data, count);
    return count;
}

} // namespace

// The library's state and its set of running transfers.
class CurlHttpClient::Session {
public:
    // Must outlive its transfers, whose destructors still use the multi handle.
    Session()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    ~Session() { curl_multi_cleanup(multi); }

    CURLM* multi;
};

// One request on the wire, from its construction until it is finished or abandoned.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, WeakCall call, const std::filesystem::path& trustedCertificates)
        : multi(multi), call(std::move(call))
    {
        // Lets PollTransfers get from a curl handle back to its Transfer. curl also keeps the
        // address of body, so the object must not move.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // a time-out does not wait for a name lookup that hangs
        // Zero would mean no time-out to curl, so 0.0004 seconds is raised to 1 millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
        Set(CURLOPT_WRITEDATA, &body);
        SetMethod(request);
        SetHeaders(request);
        SetTrust(request, trustedCertificates);
        // Added last: if an option above throws, the destructor does not run, and the members free
        // a handle that was not yet in the set.
        curl_multi_add_handle(multi, easy.get());
    }
    Transfer(const Transfer&) = delete;
    // A handle has to leave the set before it is cleaned up, and the members are destroyed only
    // after this body.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    // True once the caller has dropped the call, and also after Finish, which empties it.
    bool IsOver() const { return call.expired(); }

    void Finish(CURLcode result)
    {
        const HttpCall waiting = std::exchange(call, {}).lock();
        if (!waiting)
            return;
        long status = 0;
        // A status such as 404 still counts as CURLE_OK, so it arrives as a status with a body and
        // not as an error.
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The general text of an error never quotes the address, which may hold a token.
        *waiting = result == CURLE_OK ? HttpResponse{.status = static_cast<int>(status), .body = std::move(body)}
                                      : HttpResponse{.error = curl_easy_strerror(result)};
    }

private:
    // curl reads the value as a variadic argument, so its type must be exactly what the option
    // expects, such as 1L and not 1.
    template<class T>
    void Set(CURLoption option, T value)
    {
        if (const CURLcode result = curl_easy_setopt(easy.get(), option, value))
            throw std::invalid_argument(curl_easy_strerror(result));
    }

    void SetMethod(const HttpRequest& request)
    {
        // A method that is neither of these two stays with curl's default, GET.
        if (request.method == HttpMethod::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method == HttpMethod::Post) {
            // The size has to be set first, because the next option copies that many bytes at
            // once. The copy is needed as the request is gone when BeginTransfer returns.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }

    void SetHeaders(const HttpRequest& request)
    {
        for (const auto& [name, value] : request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A line break would end the header early and start another.
            if (line.find_first_of("\r\n") != std::string::npos)
                throw std::invalid_argument("A header holds a line break");
            // Appending returns the head of the list, and a null list starts a new one.
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetTrust(const HttpRequest& request, const std::filesystem::path& trustedCertificates)
    {
        Set(CURLOPT_PROTOCOLS_STR, "https");
        // Without a path, curl's default certificates apply.
        if (!trustedCertificates.empty())
            Set(CURLOPT_CAINFO, trustedCertificates.c_str());
        if (!request.pinnedKey.empty())
            Set(CURLOPT_PINNEDPUBLICKEY, PinOf(request.pinnedKey).c_str());
    }

    CURLM* multi;
    WeakCall call;
    std::string body;
    // curl does not copy the list, so it must outlast the handle. Members are destroyed in reverse
    // order, which is why it stands before easy.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

CurlHttpClient::CurlHttpClient(std::filesystem::path trustedCertificates)
    : trustedCertificates(std::move(trustedCertificates))
{
}

// Defined here, where Session and Transfer are complete types.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::BeginTransfer(HttpRequest request, WeakCall call)
{
    // Made with the first request, so a client that sends none does not start curl.
    if (!session)
        session = std::make_unique<Session>();
    try {
        // The call is copied and not moved, because the handler below still needs it when an
        // option, a header or the pinned key is refused.
        transfers.push_back(std::make_unique<Transfer>(session->multi, request, call, trustedCertificates));
    } catch (const std::invalid_argument& error) {
        FailLater(std::move(call), error.what());
    }
}

void CurlHttpClient::PollTransfers()
{
    std::erase_if(transfers, std::mem_fn(&Transfer::IsOver));
    // Also covers a missing session, since a transfer exists only after one was made.
    if (transfers.empty())
        return;

    int remaining = 0;
    // Does what can be done without waiting and returns.
    curl_multi_perform(session->multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &remaining)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The transfer stays in the list until the next poll, so the list does not change during
        // this loop.
        transfer->Finish(message->data.result);
    }
}

} // namespace sawline
