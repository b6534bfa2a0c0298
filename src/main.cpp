#include "platform/core/Engine.h"
#include "platform/core/Log.h"

int main()
{
    zk::Engine engine;
    engine.Ticks(60);
    zk::Log::Info("zarvok: ran 60 ticks");
    return 0;
}
