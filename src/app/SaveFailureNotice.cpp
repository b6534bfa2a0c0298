/*
 * Keeps two flags for the whole process: one that saving failed, one that the player was told.
 * Tell raises the first from the store's hook, and Update shows the message and raises the second.
 */
#include "app/SaveFailureNotice.h"

#include "common/effects/TooltipMessageUI.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace zarvok {

namespace {

bool g_failed = false;
bool g_told = false;

} // namespace

void SaveFailureNotice::Install()
{
    zk::Settings::OnWriteFailed = [] { Tell(); };
}

void SaveFailureNotice::Tell()
{
    // Repeated failures log only once.
    if (!g_failed)
        zk::Log::Error("zarvok: progress cannot be saved; the game goes on with what it has");
    g_failed = true;
}

bool SaveFailureNotice::Pending()
{
    return g_failed && !g_told;
}

bool SaveFailureNotice::Told()
{
    return g_told;
}

void SaveFailureNotice::Reset()
{
    g_failed = false;
    g_told = false;
}

void SaveFailureNotice::Update()
{
    // Without a message panel the notice stays pending and is tried again next frame.
    if (!Pending() || !TooltipMessageUI::Exists())
        return;
    TooltipMessageUI::Instance().ShowKey(MessageKey, {}, ShowSeconds);
    g_told = true;
}

} // namespace zarvok
