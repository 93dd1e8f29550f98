#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <map>
#include <vector>

// Which tax rule applies: the ICMS rule of an operation item or of a product
// sold in its company's own state, and the IBS/CBS rule of an item. They only
// choose (the key of the rule, 0 when none applies); reading the rule is the
// caller's business.
//
// A rule matches when each of its criteria is empty or satisfied: list
// columns match by substring (the operation-type list holds codes between
// ";"), the category columns by their value or "T", the validity dates are
// inclusive. The smallest priority wins; among equal priorities the lowest
// rule key, and a rule without a priority comes after every numbered one.

// The ICMS rule (tab_regra_grupo.ID_REGRA_ICMS) of one item of a commercial
// operation.
int RetornaRegraICMSItem(int idNfComercioItem, platform::db::Database& database);

// The ICMS rule of a product sold by the company inside its own state to a
// final consumer who is not an ICMS contributor, on the date.
int RetornaRegraICMSProduto(int idProduto, int idEmpresa, const QDate& data, platform::db::Database& database);

// The IBS/CBS rule (tab_regra_ibs_cbs.ID_REGRA_IBS_CBS) of one item.
int RetornaRegraIBSCBSItem(int idNfComercioItem, platform::db::Database& database);
// The IBS/CBS rule of the document's items named, by item key (an item
// without facts gets the rule of open criteria, as above): the facts read
// once for the document and each distinct search run once.
std::map<int, int> RetornaRegrasIBSCBSDocumento(int idNfComercio, const std::vector<int>& itens,
                                                platform::db::Database& database);
