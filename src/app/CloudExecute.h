#pragma once
// Starts the cloud service when its scene starts: after the dependency check,
// enables analytics, subscribes to messaging and fetches the remote values
// into the shared RemoteData once the fetch completes (a download may take a
// few frames). When the service is unavailable the game plays on with the
// defaults.

#include "app/RemoteData.h"
#include "framework/SingletonGame.h"
#include "platform/services/CloudService.h"

namespace zarvok {

class CloudExecute : public SingletonGame<CloudExecute> {
public:
    zk::DependencyStatus dependencyStatus = zk::DependencyStatus::UnavailableOther;

    static inline bool isCloudInitialized = false;
    // Shared for the rest of the run; replaced by each CloudExecute that starts.
    static inline ::zarvok::RemoteData RemoteData{};

protected:
    void Start() override;
    // The fetch answers through the service's frame update.
    void Update() override;

private:
    void InitializeCloud();
    void FetchData();
    void FetchComplete(zk::FetchTaskResult result);
    void ReadRemoteValues();
};

} // namespace zarvok
