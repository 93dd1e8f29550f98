#include "shared/UnEmailSaida.h"
#include "shared/UnDatas.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Abort.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnShell.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>


namespace {

void gravaArquivo(const QString& caminho, const QStringList& linhas)
{
    // The e-mail folder is shared: a link planted under the name (or the
    // folder's) is refused, never written through.
    QByteArray conteudo;
    for (const QString& l : linhas)
        conteudo += platform::toLatin1(l) + "\r\n";
    QString erro;
    if (!platform::writeFileNoFollow(caminho, conteudo, &erro))
        throw std::runtime_error(erro.toStdString());
}

[[noreturn]] void abandona(const QString& texto)
{
    platform::ui::showWarning(texto);
    throw platform::SilentAbort();
}

}  // namespace

void GravaEmailSaida(const QString& pastaEmail, const QString& pastaSaida, const QString& nomeBase,
                     const QString& remetente, const QString& destinatario, const QString& copiaOculta,
                     const QString& assunto, const QString&, const QString&, const QString& sufixoAnexo,
                     const QString& nomeCorpo)
{
    QStringList linhas{QStringLiteral("De: ") + remetente, QStringLiteral("Para: ") + destinatario};
    if (!copiaOculta.isEmpty())
        linhas << QStringLiteral("Cco: ") + copiaOculta;
    linhas << QStringLiteral("Assunto: ") + assunto
           << QStringLiteral("Corpo: ") + pastaEmail + QStringLiteral("Textos/") + nomeCorpo + QStringLiteral(".txt")
           << QStringLiteral("Anexo: ") + pastaEmail + QStringLiteral("Anexos/") + nomeBase + sufixoAnexo;
    gravaArquivo(pastaEmail + pastaSaida + nomeBase + QStringLiteral(".cfe"), linhas);
}

namespace {

QString semQuebras(QString texto)
{
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}

QString enderecoSaida(const QString& endereco)
{
    const QString limpo = semQuebras(endereco).trimmed();
    if (!EnderecoEmailDesktopValido(limpo))
        throw std::invalid_argument((QStringLiteral("Endereço de e-mail inválido: ") + limpo).toStdString());
    return limpo;
}

}  // namespace

QStringList LinhasEmailSaidaAnexo(const QString& remetente, const QString& destinatario, const QString& copiaOculta,
                                  const QString& assunto, const QString& corpo, const QString& anexo)
{
    return {QStringLiteral("De: ") + enderecoSaida(remetente), QStringLiteral("Para: ") + enderecoSaida(destinatario),
            QStringLiteral("Cco: ") + enderecoSaida(copiaOculta), QStringLiteral("Assunto: ") + semQuebras(assunto),
            QStringLiteral("Corpo: ") + semQuebras(corpo), QStringLiteral("Anexo: ") + semQuebras(anexo)};
}

void GravaEmailSaidaAnexo(const QString& caminhoSaida, const QString& remetente, const QString& destinatario,
                          const QString& copiaOculta, const QString& assunto, const QString& corpo,
                          const QString& anexo)
{
    gravaArquivo(caminhoSaida, LinhasEmailSaidaAnexo(remetente, destinatario, copiaOculta, assunto, corpo, anexo));
}

bool GravaEmailRelatorioProprietario(int idEmpresa, int idProprietario, const QString& nomeRelatorio,
                                     const QString& assunto, const QString& corpo, const QString& caminhoAnexo)
{
    if (idEmpresa == 0)
        abandona(QStringLiteral("Para o envio de e-mail é necessário informar a Nossa Zodurad sugerida nas Operações "
                                "Comerciais na aba 4 das Configurações Gerais."));
    const platform::db::Rows q = platform::db::firstRow(
        shared::mainConnection().IBT_Gen,
        QStringLiteral(" select cli.cd_pessoa, ccp_emp.nm_e_mail as nm_e_mail_emp, ccp_cli.nm_e_mail as "
                       "nm_e_mail_cli, tp.nm_pasta_email from cad_pessoa emp left join cad_contato_pessoa "
                       "ccp_emp on (ccp_emp.id_pessoa = emp.id_pessoa and ccp_emp.st_email_principal = 'S')"
                       " left join cad_pessoa cli on (cli.id_pessoa = :proprietario)"
                       " left join cad_contato_pessoa ccp_cli on (ccp_cli.id_pessoa = cli.id_pessoa "
                       "and ccp_cli.st_email_comissao = 'S') left join tab_parametro tp on "
                       "(tp.id_parametro = 1) where emp.id_pessoa = :empresa"),
        {{"proprietario", idProprietario}, {"empresa", idEmpresa}});
    const QString remetente = q["nm_e_mail_emp"].asString().trimmed();
    const QString destinatario = q["nm_e_mail_cli"].asString().trimmed();
    const QString codigo = q["cd_pessoa"].asString().trimmed();
    QString pasta = q["nm_pasta_email"].asString().trimmed();
    if (remetente.isEmpty())
        abandona(QStringLiteral("Faltou informar o e-mail Principal da Nossa Zodurad"));
    if (destinatario.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Não será enviado e-mail para o Proprietário ") + codigo
                                  + QStringLiteral(" pois faltou informar o e-mail para outros documentos desta pessoa."));
        return false;
    }
    if (pasta.isEmpty())
        abandona(QStringLiteral("Faltou informar a Pasta para Controle de E-mail nas Configurações Gerais"));
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    const QString base = RemoveCaracteresInvalidosArquivo(
        nomeRelatorio + QStringLiteral(" - ") + codigo + QLatin1Char(' ')
        + shared::agoraEmpresa().toString(QStringLiteral("yyyyMMddHHmmss")));
    try {
        // Addresses come from the people's register: no value may add a
        // line (an attachment) of its own.
        gravaArquivo(pasta + QStringLiteral("Caixa de Saída/") + base + QStringLiteral(".cfe"),
                     {QStringLiteral("De: ") + semQuebras(remetente), QStringLiteral("Para: ") + semQuebras(destinatario),
                      QStringLiteral("Assunto: ") + semQuebras(assunto), QStringLiteral("Corpo: ") + semQuebras(corpo),
                      QStringLiteral("Anexo: ") + semQuebras(caminhoAnexo)});
    } catch (const std::runtime_error&) {
        platform::ui::showWarning(QStringLiteral("Não foi possível gravar o e-mail na pasta ") + pasta
                                  + QStringLiteral("Caixa de Saída/"));
        return false;
    }
    return true;
}

QStringList ArgumentosEmailDesktop(const QStringList& linhas)
{
    auto valor = [&](const QString& nome) -> QString {
        for (const QString& l : linhas)
            if (l.section(QLatin1Char('='), 0, 0) == nome)
                return l.section(QLatin1Char('='), 1);
        return QString();
    };
    auto tem = [&](const QString& nome) {
        for (const QString& l : linhas)
            if (l.section(QLatin1Char('='), 0, 0) == nome)
                return true;
        return false;
    };
    QStringList a{QStringLiteral("--utf8")};
    if (!valor(QStringLiteral("subject")).isEmpty())
        a << QStringLiteral("--subject") << valor(QStringLiteral("subject"));
    if (!valor(QStringLiteral("body")).isEmpty())
        a << QStringLiteral("--body") << valor(QStringLiteral("body"));
    for (int i = 0; tem(QStringLiteral("attachment") + QString::number(i)); ++i)
        a << QStringLiteral("--attach") << valor(QStringLiteral("attachment") + QString::number(i));
    // The address is the last argument; xdg-email takes no "--". It is
    // passed only when it is a plain address (see EnderecoEmailDesktopValido).
    const QString para = valor(QStringLiteral("to")).trimmed();
    if (!para.isEmpty())
        a << para;
    return a;
}

bool EnderecoEmailDesktopValido(const QString& endereco)
{
    const QString e = endereco.trimmed();
    if (e.isEmpty() || e.startsWith(QLatin1Char('-')) || !e.contains(QLatin1Char('@')))
        return false;
    for (const QChar c : e)
        if (c.isSpace() || c.category() == QChar::Other_Control || QStringLiteral(":?&%,;<>\"'").contains(c))
            return false;
    return true;
}

int EnviaEmailMAPI(const QStringList& linhas)
{
    QString para;
    for (const QString& l : linhas)
        if (l.section(QLatin1Char('='), 0, 0) == QLatin1String("to"))
            para = l.section(QLatin1Char('='), 1).trimmed();
    // The address becomes part of a mailto: link: one that could be read as
    // an option or carry link fields (an attachment among them) is refused.
    if (!para.isEmpty() && !EnderecoEmailDesktopValido(para)) {
        platform::ui::messageBox(QStringLiteral("Endereço de e-mail inválido: ") + para, platform::ui::Icon::Error,
                                 platform::ui::Ok, QStringLiteral("Error"));
        return -1;
    }
    const int codigo = ExecutaArquivo(QStringLiteral("xdg-email"), ArgumentosEmailDesktop(linhas), true);
    if (codigo != 0)
        platform::ui::messageBox(QStringLiteral("Erro tentando mandar E-Mail..."), platform::ui::Icon::Error,
                                 platform::ui::Ok, QStringLiteral("Error"));
    return codigo;
}

bool EmailValido(const QString& texto)
{
    for (const QChar c : texto.toLower()) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'@' || u == u'.' || u == u'-'
                        || u == u'_' || u == u';' || u == u' ';
        if (!ok)
            return false;
    }
    return true;
}
