#include "people/UnValidarPessoaNFe.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnAuxiliares.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnValidaDocumento.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

using platform::db::Rows;

namespace people {

namespace {

int tamanho(const QString& s) { return int(s.trimmed().size()); }
bool vazio(const QString& s) { return s.trimmed().isEmpty(); }

void enderecos(int idPessoa, QStringList& linhas)
{
    const std::pair<const char*, const char*> tipos[] = {
        {"ST_FATURA", "Faturamento"}, {"ST_ENTREGA", "Entrega"}, {"ST_COBRANCA", "Cobranca"}};
    auto& c = shared::mainConnection();
    for (const auto& [coluna, nome] : tipos) {
        const Rows q = platform::db::firstRow(
            c.IBT_Gen,
            QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.nm_bairro, ci.nm_cidade,"
                                " ci.cd_municipio, es.nm_estado, es.sg_estado, es.cd_estado, pa.nm_pais, pa.cd_pais"
                                " from cad_end_pessoa e"
                                " left join tab_cidade ci on ci.id_cidade = e.id_cidade"
                                " left join tab_estado es on es.sg_estado = ci.sg_estado"
                                " left join tab_pais pa on pa.id_pais = es.id_pais"
                                " where e.id_pessoa = :id and e.%1 = 'S'")
                .arg(QLatin1String(coluna)),
            {{QStringLiteral("id"), idPessoa}});
        auto v = [&](int i) { return q.eof() || q[i].isNull() ? QString() : q[i].asString(); };
        const QString x = QString::fromLatin1(nome);
        if (tamanho(v(0)) < 2)
            linhas << QStringLiteral("Faltou informar o Endereço de ") + x + QStringLiteral(" (mínimo 2 caracteres)");
        if (vazio(v(1)))
            linhas << QStringLiteral("Faltou informar o Número na tela de Endereço de ") + x;
        if (tamanho(v(2)) < 2)
            linhas << QStringLiteral("Faltou informar o Bairro (mínimo 2 caracteres) na tela de Endereço de ") + x;
        if (tamanho(v(3)) < 2)
            linhas << QStringLiteral("Faltou informar o Nome da Cidade (mínimo 2 caracteres) do Endereço de ") + x;
        if (vazio(v(4)))
            linhas << QStringLiteral("Faltou informar o Código do IBGE (7 dígitos) da Cidade do Endereço de ") + x;
        if (tamanho(v(6)) < 2)
            linhas << QStringLiteral("Faltou informar a Sigla do Estado (2 caracteres) do Endereço de ") + x;
        if (vazio(v(7)))
            linhas << QStringLiteral("Faltou informar o Código do IBGE do Estado (2 dígitos) do Endereço de ") + x;
        if (tamanho(v(8)) < 2)
            linhas << QStringLiteral("Faltou informar o Nome do País (mínimo 2 caracteres) do Endereço de ") + x;
        if (vazio(v(9)))
            linhas << QStringLiteral("Faltou informar o Código do BACEN (2 o 4 dígitos) do País do Endereço de ") + x;
    }
}

}  // namespace

QStringList ListaProblemasPessoaNFe(int idPessoa)
{
    QStringList linhas;
    auto& c = shared::mainConnection();
    const Rows q = platform::db::firstRow(
        c.IBT_Gen,
        QStringLiteral("select nm_pessoa, ct_contribuinte_icms, ct_categoria, tp_pessoa, no_cnpj_cpf, no_ie_rg,"
                       " no_insc_municipal, cd_cnae_fiscal, cd_produtor from cad_pessoa where id_pessoa = :id"),
        {{QStringLiteral("id"), idPessoa}});
    auto v = [&](const char* n) { return q.eof() ? QString() : q[n].asString(); };
    const QString contribuinte = v("CT_CONTRIBUINTE_ICMS").trimmed();
    if (tamanho(v("NM_PESSOA")) < 2)
        linhas << QStringLiteral("Faltou informar a Razão Social / Nome Completo (mínimo 2 caracteres)");
    if (v("CT_CONTRIBUINTE_ICMS").isEmpty())
        linhas << QStringLiteral("Faltou informar a opção de Contribuinte do ICMS (marcado ou desmarcado) na aba de "
                                 "Outras Informações / Tributação");
    if (v("CT_CATEGORIA").isEmpty())
        linhas << QStringLiteral("Faltou informar a opção de Consumidor Final (marcado ou desmarcado) na aba de Outras "
                                 "Informações / Tributação");
    if (v("TP_PESSOA").trimmed() == QLatin1String("J")) {
        if (!ValidaCNPJAlfanumerico(v("NO_CNPJ_CPF").trimmed()))
            linhas << QStringLiteral("Faltou informar o CNPJ (válido) na aba de Detalhes da Pessoa");
        if (contribuinte == QLatin1String("S") && vazio(v("NO_IE_RG")))
            linhas << QStringLiteral("Sendo Contribuinte, precisa informar a Inscrição Estadual (Número ou MEI ou "
                                     "ISENTO) na aba de Detalhes da Pessoa");
        if (contribuinte == QLatin1String("N") && !vazio(v("NO_IE_RG")))
            linhas << QStringLiteral("Não sendo Contribuinte, deixe em branco a Inscrição Estadual na aba de Detalhes "
                                     "da Pessoa");
        if (!vazio(v("NO_INSC_MUNICIPAL")) && tamanho(v("CD_CNAE_FISCAL")) < 7)
            linhas << QStringLiteral("Tendo Inscrição Municipal, precisa informar o CNAE (7 dígitos) na aba de "
                                     "Detalhes da Pessoa");
    } else {
        if (!ValidaCPF(v("NO_CNPJ_CPF").trimmed()))
            linhas << QStringLiteral("Faltou informar o CPF (válido) na aba de Outras Informações / Detalhes da Pessoa");
        if (contribuinte == QLatin1String("S") && vazio(v("CD_PRODUTOR")))
            linhas << QStringLiteral("Sendo Contribuinte, precisa informar a Inscrição Produtor (Número ou ISENTO) na "
                                     "aba de Outras Informações / Detalhes da Pessoa");
        if (contribuinte == QLatin1String("N") && !vazio(v("CD_PRODUTOR")))
            linhas << QStringLiteral("Não sendo Contribuinte, deixe em branco a Inscrição Produtor na aba de Detalhes "
                                     "da Pessoa");
    }

    const QString email = platform::db::scalarOr<QString>(
        c.IBT_Gen,
        QStringLiteral("select first 1 nm_e_mail from cad_contato_pessoa where id_pessoa = :id and st_email_nfe = 'S'"),
        {{QStringLiteral("id"), idPessoa}}, QString());
    if (email.isEmpty() || VerificaEnderecosEmail(email) == QLatin1String("ERRO"))
        linhas << QStringLiteral("Faltou informar o E-mail p/ NF-e (válido) na tela de Informações para Contato");

    enderecos(idPessoa, linhas);
    return linhas;
}

bool ValidarDadosPessoaNFe(int idPessoa, int tipo, const QString& mensagemErro, bool avisarSeCorreto,
                           const QString& pasta)
{
    const QStringList linhas = ListaProblemasPessoaNFe(idPessoa);
    if (linhas.isEmpty()) {
        if (avisarSeCorreto)
            platform::ui::showInfo(tipo == 2 ? QStringLiteral("Tudo certo. As informações necessárias para emissão de "
                                                              "CT-e estão preenchidas.")
                                             : QStringLiteral("Tudo certo. As informações necessárias para emissão de "
                                                              "NF-e estão preenchidas."));
        return false;
    }
    const QString arquivo =
        QDir(pasta.isEmpty() ? RetornaPastaDadosServidor() : pasta).filePath(QStringLiteral("ValidarNFe.txt"));
    QString erroGravacao;
    const bool gravado =
        platform::writeFileNoFollow(arquivo, (linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &erroGravacao);
    if (!mensagemErro.isEmpty())
        platform::ui::messageBox(mensagemErro, platform::ui::Icon::Error);
    if (!gravado) {
        platform::ui::messageBox(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo
                                     + QStringLiteral(":\n") + linhas.join(QLatin1Char('\n')) + QStringLiteral("\n") + erroGravacao,
                                 platform::ui::Icon::Error);
        return true;
    }
    shared::openDesktopUrl(QUrl::fromLocalFile(arquivo));
    return true;
}

}  // namespace people
