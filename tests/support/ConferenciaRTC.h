#pragma once

// The IBS/CBS values of an electronic fiscal document read back as the
// authority's validation rules compute them, with none of the writer's or
// the calculation's code. The NF-e rules are those of the reform's
// technical note (NT 2025.002-RTC, version 1.53, with the changes of
// NT 2026.008 to the item value); the CT-e's and the DPS's document totals
// those of their own notes. Each function returns one line per broken rule,
// naming the item (where there is one) and the rule; an empty list is a
// document the rules accept.

#include <QByteArray>
#include <QStringList>

namespace conferencia {

// NF-e (model 55), the request or the authorised document: per item the
// IBS/CBS base (UB16-10), the effective rates (UB28-10, UB47-10, UB66-10),
// the deferrals (UB23-10, UB42-10, UB61-10), the values (UB35-10, UB54-10,
// UB67-10, UB54a-10), the groups the situation code asks for or forbids
// (UB13-30, UB22-10/20, UB26-10/20 and their IBS-Mun and CBS twins), the
// item value (VB01-10, its first exception for 2025 and 2026); the totals
// group present exactly when an item carries IBS/CBS (W34-10, W34-20), its
// sums (W35-10 to W59-10) and vNFTot as the sum of the item values (W60-10).
QStringList confereNFeRTC(const QByteArray& xml);

// Any document the program writes: the NF-e above; the CT-e's vTotDFe
// (NT 2025.001, item 7, rule 02) and the DPS's vTotNF (its schema's
// definition) where the document carries IBS/CBS; nothing for the others.
QStringList confereDFeRTC(const QByteArray& xml);

}  // namespace conferencia
