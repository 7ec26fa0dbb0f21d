#include "targeting/remote/Kestrix.h"

#include "core/config/ServicesConfig.h"
#include "core/scenes/OnDemand.h"
#include "engine/platform/Log.h"
#include "targeting/remote/KXDebugPopUp.h"
#include "targeting/remote/KestrixCache.h"
#include "targeting/remote/KestrixNetwork.h"
#include "targeting/remote/KestrixSave.h"

namespace sawline::Kestrix {

namespace {

void ShowTraffic(Event<const std::string&>& traffic, std::string logPrefix, std::string type)
{
    traffic.SubscribeForever([=](const std::string& message) {
        Log::Message(logPrefix + message);
        OnDemand<KXDebugPopUp>().DrawText(message, type);
    });
}

} // namespace

void Initialize(std::function<void()> initializationCallBack)
{
    if (KXSettingsSO::Settings().DebugMode) {
        SubscribeDebug();
        OnDemand<KXDebugPopUp>().DrawText("Debug", "");
    }
    KestrixCache::LoadCache();
    KestrixSave::SaveVersion();
    ReportEvent("initialization", std::move(initializationCallBack));
}

KXInfo Info()
{
    return BaseParams::GetInfo();
}

void ReportEvent(const std::string& eventName, std::function<void()> reportCallback)
{
    KXRequest params = BaseParams::GetParams();
    params[KXKeys::eventId] = eventName;
    KestrixNetwork::Shared().PostRequest(std::move(params), std::move(reportCallback));
}

void SubscribeDebug()
{
    KestrixNetwork& network = KestrixNetwork::Shared();
    ShowTraffic(network.OnSend, "OnSendData: \n", "[Send]");
    ShowTraffic(network.OnReceive, "OnReceiveData: \n", "[Receive]");
    ShowTraffic(network.OnError, "OnReceiveError: \n", "[Error]");
}

void ClearSave()
{
    KestrixSave::ClearSave();
    KestrixCache::Clear();
}

} // namespace sawline::Kestrix
