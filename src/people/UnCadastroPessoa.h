#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the people register reads and writes beside its datasets: the
// register's statement, the condition its satellite screens open with, the
// rows of its contacts and addresses panel and the delete of a contact.

namespace people {

// Every person, by the short name (the opening mode and the user's
// restriction narrow it as it opens).
QString SqlCadastroPessoas();

// The condition a satellite screen of the register (contacts, addresses,
// occurrences) opens with: the person's rows.
QString CondicaoPessoa(int idPessoa);

// Reopens the persons' dataset on the one person (the register shows a new
// copy alone until it is refreshed).
void MostraSoPessoa(platform::db::DataSet& pessoas, int idPessoa);

// The person's contacts in the columns asked (plain column names of
// CAD_CONTATO_PESSOA), the collection and commercial contacts, the main
// phones and e-mails first.
QList<QVariantList> ContatosPainelPessoa(platform::db::Transaction& tr, int idPessoa, const QStringList& colunas);

// The person's addresses (every column, then NM_CIDADE and SG_ESTADO of the
// city), the billing, delivery, collection and mail addresses first.
struct LinhasPainel {
    QStringList colunas;
    QList<QVariantList> linhas;
};
LinhasPainel EnderecosPainelPessoa(platform::db::Transaction& tr, int idPessoa);

// Deletes the contact and commits the transaction.
void ExcluiContatoPessoa(platform::db::Transaction& tr, int idContato);

}  // namespace people
