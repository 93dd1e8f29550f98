/*
 * Turns contact rows into a semicolon-separated text and a mailto link for the desktop's mail
 * program. ListaEmailsGrupo reads the rows from the database; the other functions work on that
 * list alone. EnviaEmailsGrupo uses both conversions, so it needs the finished list.
 */
#include "people/UnEnviarEmailGrupoPessoas.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

#include <QStringList>

namespace people {

QList<EmailGrupo> ListaEmailsGrupo(bool apenasSelecionados, bool usuarioRH, const TiposContatoEmail& tipos)
{
    // The conditions come from a fixed list: nothing typed reaches the text.
    QStringList tiposSql;
    if (tipos.comercial)
        tiposSql << QStringLiteral("cp.st_contato_comercial = 'S'");
    if (tipos.financeiro)
        tiposSql << QStringLiteral("cp.st_contato_cobranca = 'S'");
    if (tipos.principal)
        tiposSql << QStringLiteral("cp.st_email_principal = 'S'");
    // All three flags must hold 'N' here; a contact with a null flag fails the comparison and is
    // left out.
    if (tipos.outros)
        tiposSql << QStringLiteral("(cp.st_contato_comercial = 'N' and cp.st_contato_cobranca = 'N' and cp.st_email_principal = 'N')");
    // With no condition the parentheses below would stay empty and the SQL would be invalid, so
    // refuse must not return here.
    if (tiposSql.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o Tipo de Contato"));
    QString sql = QStringLiteral("select pe.nm_pesquisa, cp.nm_contato, cp.nm_e_mail from cad_pessoa pe"
                                 " join cad_contato_pessoa cp on cp.id_pessoa = pe.id_pessoa where 1=1");
    if (apenasSelecionados)
        sql += QStringLiteral(" and pe.st_selecionado = 'S'");
    if (!usuarioRH)
        sql += QStringLiteral(" and pe.ct_funcionario = 'N'");
    // Without the parentheses, "and" would bind tighter than "or" and the filters above would
    // cover the first kind only. A contact of two ticked kinds still comes out once.
    sql += QStringLiteral(" and cp.nm_e_mail is not null and (") + tiposSql.join(QStringLiteral(" or "))
           + QStringLiteral(") order by pe.nm_pesquisa, pe.id_pessoa, cp.id_contato_pessoa");
    QList<EmailGrupo> lista;
    for (platform::db::Rows r = platform::db::stream(shared::mainConnection().IBT_Gen, sql); !r.eof(); r.next())
        lista.append({r[0].asString(), r[1].asString(), r[2].asString()});
    return lista;
}

QString TextoEmailsGrupo(const QList<EmailGrupo>& lista)
{
    QString texto;
    for (const EmailGrupo& e : lista)
        texto += e.email + QStringLiteral("; ");
    return texto;
}

QUrl LinkEmailsGrupo(const QList<EmailGrupo>& lista)
{
    QByteArray link("mailto:");
    bool primeiro = true;
    for (const EmailGrupo& e : lista) {
        if (!primeiro)
            link += ";%20";
        primeiro = false;
        // The link is built already encoded, hence the literal %20 above. An @ stays as it is,
        // while a plus sign becomes %2B.
        link += QUrl::toPercentEncoding(e.email.trimmed(), "@");
    }
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

void EnviaEmailsGrupo(const QList<EmailGrupo>& lista)
{
    if (lista.isEmpty())
        return;
    shared::copyToClipboard(TextoEmailsGrupo(lista));
    shared::openDesktopUrl(LinkEmailsGrupo(lista));
}

}  // namespace people
