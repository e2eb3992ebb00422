#pragma once

namespace zentho::facades {

// Social sharing. This platform has no sharing extension, so `init` finds nothing to create.
class ShareFacade {
public:
    static ShareFacade& get_instance();
    static void reset();
    static bool isSupported() { return false; }

    void init();
    bool inited() const { return _inited; }

private:
    bool _inited = false;
};

} // namespace zentho::facades
