#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The e-mail addresses of chosen kinds of contacts of all or the marked
// persons, handed to the workstation's mail program; nothing is sent by the
// system itself.

namespace people {

struct TiposContatoEmail {
    bool financeiro = true;  // st_contato_cobranca = 'S'
    bool comercial = true;   // st_contato_comercial = 'S'
    bool principal = true;   // st_email_principal = 'S'
    bool outros = true;      // the three flags 'N'
};

struct EmailGrupo {
    QString nomeFantasia;   // the person's nm_pesquisa
    QString pessoaContato;  // the contact's nm_contato
    QString email;
};

// One row per qualifying contact with a (not null) e-mail, in nm_pesquisa
// order; employees only for a user of the personnel department. Refuses no
// contact kind ticked ("Informe o Tipo de Contato").
QList<EmailGrupo> ListaEmailsGrupo(bool apenasSelecionados, bool usuarioRH, const TiposContatoEmail& tipos);

// Every address followed by "; ", in the list's order.
QString TextoEmailsGrupo(const QList<EmailGrupo>& lista);
// "mailto:" with the addresses percent-encoded.
QUrl LinkEmailsGrupo(const QList<EmailGrupo>& lista);
// Puts the text on the clipboard and opens the link; an empty list does
// nothing.
void EnviaEmailsGrupo(const QList<EmailGrupo>& lista);

}  // namespace people
