#pragma once

// One file of this folder for each family of requests. A handler is a plain function from a Context
// and an argument to a reply; the file's one public function enters its handlers into the router.
// Request ids, logging, faults, the login check, threads and delivery are the service's business.
namespace cloudservice {

class Router;

void addAccountHandlers(Router &router);
void addChangeHandlers(Router &router);
void addDocCenterHandlers(Router &router);
void addListingHandlers(Router &router);
void addLookupHandlers(Router &router);
void addOtherCloudHandlers(Router &router);
void addThumbnailHandlers(Router &router);
void addDownloadHandlers(Router &router);

inline void addAllHandlers(Router &router)
{
    addAccountHandlers(router);
    addChangeHandlers(router);
    addDocCenterHandlers(router);
    addListingHandlers(router);
    addLookupHandlers(router);
    addOtherCloudHandlers(router);
    addThumbnailHandlers(router);
    addDownloadHandlers(router);
}

} // namespace cloudservice
