#include "maker/VerdictSource.h"

namespace {
struct Slot {
    VerdictSource::Maker make;
    std::unique_ptr<VerdictSource> made;
};
}  // namespace

void VerdictSource::Register(engine::Context& context, Maker make) { context.slot<Slot>().make = std::move(make); }

VerdictSource* VerdictSource::Shared() {
    Slot& s = engine::Context::current().slot<Slot>();
    if (!s.made && s.make) s.made = s.make();
    return s.made.get();
}
