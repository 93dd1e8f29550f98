#pragma once

// The small dialogs the operation form opens by class name beside its
// pages: storage details, goods-receipt conference, phase change,
// customer equipment, export details and serial number, carrier and plate,
// indirect expenses, supplier pending entries, price options and the
// pending-document exit.
namespace commercial::forms {
void installDialogosSatelites();
}
