#pragma once

namespace KV {

// Registers the settlement page and answers the battle's settlement link with it.
void RegisterSettlementPages();

} // namespace KV
