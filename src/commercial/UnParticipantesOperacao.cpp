#include "commercial/UnParticipantesOperacao.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnValidaDocumento.h"

namespace commercial {

using platform::db::exec;
using platform::db::Params;
using platform::db::Rows;
namespace ui = platform::ui;

namespace {

std::function<void(int)>& mostraOcorrenciasPessoa()
{
    static std::function<void(int)> mostra;
    return mostra;
}

std::function<int(int)>& escolhaCanalDivulgacao()
{
    static std::function<int(int)> escolha;
    return escolha;
}

// A text column: the text, or NULL when it is empty.
QVariant textoOuNulo(const platform::db::Field& campo)
{
    const QString texto = campo.isNull() ? QString() : campo.asString();
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

}  // namespace

QString NomeTipoParticipante(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("Remetente/Destinatário");
    case 2:
        return QStringLiteral("Transportadora");
    case 3:
        return QStringLiteral("Comprador/Vendedor");
    default:
        return {};
    }
}

void ValidaCNPJCPFPessoa(platform::db::Transaction& tr, int idPessoa, int tipo)
{
    Rows p = platform::db::firstRow(
        tr, QStringLiteral("select no_cnpj_cpf, tp_pessoa, nm_pesquisa from cad_pessoa where id_pessoa = :id"),
        {{QStringLiteral("id"), idPessoa}});
    if (p.eof())
        return;
    const QString numero = p["no_cnpj_cpf"].asString().trimmed();
    const QString nome = p["nm_pesquisa"].asString().trimmed();
    const QString tipoPessoa = p["tp_pessoa"].asString().trimmed();
    if (numero.isEmpty())
        return;
    if (tipoPessoa == QLatin1String("F") && numero.size() != 11)
        ui::refuse(QStringLiteral("O CPF de ") + nome + QStringLiteral(" não é um código válido."), ui::Icon::Error);
    if (tipoPessoa == QLatin1String("J") && numero.size() != 14)
        ui::refuse(QStringLiteral("O CNPJ de ") + nome + QStringLiteral(" não é um código válido."), ui::Icon::Error);
    const bool valido = tipoPessoa == QLatin1String("J") ? ValidaCNPJAlfanumerico(numero) : ValidaCPF(numero);
    if (!valido)
        ui::refuse(QStringLiteral("Informe um CNPJ/CPF válido para o(a) ") + NomeTipoParticipante(tipo),
                   ui::Icon::Error);
}

void setMostraOcorrenciasPessoa(std::function<void(int idPessoa)> mostra)
{
    mostraOcorrenciasPessoa() = std::move(mostra);
}

void VerificaOcorrenciaPessoa(platform::db::Transaction& tr, int idPessoa, const QString& nome,
                              fiscal::DecisoesCalculo& decisoes)
{
    // The person's occurrences by their index; only the alerts count.
    const int total = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from mov_ocorrencia where id_pessoa = :id and ct_alerta = 'S'"),
        {{QStringLiteral("id"), idPessoa}}, 0);
    if (total <= 0)
        return;
    const QString pergunta = QStringLiteral("Existem ") + QString::number(total)
                             + QStringLiteral(" Avisos de Alerta para ") + nome + QStringLiteral(". Mostrar os Avisos?");
    if (!decisoes.perguntar(pergunta, ui::Icon::Warning))
        return;
    // The program registers the occurrences screen; without windows there is none to open.
    if (const auto& mostra = mostraOcorrenciasPessoa())
        mostra(idPessoa);
}

void setEscolhaCanalDivulgacao(std::function<int(int idOpcaoAcao)> escolha)
{
    escolhaCanalDivulgacao() = std::move(escolha);
}

OpcoesLista CanaisDivulgacao(platform::db::Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_canal_divulgacao, ds_canal_divulgacao from tab_canal_divulgacao"
                                       " order by ds_canal_divulgacao"));
}

bool SelecionaCanalDivulgacao(platform::db::Transaction& tr, int idNfComercio)
{
    const int opcao = platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select coalesce(t.id_opcao_acao, 0) from mov_nf_comercio nf join tab_nat_operacao t on"
                       " (t.id_nat_operacao = nf.id_nat_operacao) where nf.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}}, 0);
    if (opcao != -140 && opcao != -141)
        return true;
    // The program registers the channel dialog; without windows nothing is asked.
    const auto& escolha = escolhaCanalDivulgacao();
    if (!escolha)
        return true;
    if (const int canal = escolha(opcao); canal > 0)
        exec(tr,
             QStringLiteral("update mov_nf_comercio set id_canal_divulgacao = :canal where id_nf_comercio = :id"),
             {{QStringLiteral("canal"), canal}, {QStringLiteral("id"), idNfComercio}});
    return true;
}

void AtualizaContatoDocumento(platform::db::Transaction& tr, int idNfComercio)
{
    Rows c = platform::db::firstRow(
        tr,
        QStringLiteral("select first 1 ccp.no_fone, ccp.nm_contato, ccp.nm_e_mail, ccp.ds_departamento,"
                       " fax.no_fone as fax from mov_nf_comercio mc"
                       " inner join cad_contato_pessoa ccp on (ccp.id_pessoa = mc.id_destinatario_remetente"
                       " and ccp.st_contato_cobranca = 'S')"
                       " left join cad_contato_pessoa fax on (fax.id_pessoa = mc.id_destinatario_remetente"
                       " and fax.st_fax_principal = 'S')"
                       " where mc.id_nf_comercio = :id order by ccp.id_contato_pessoa, fax.id_contato_pessoa"),
        {{QStringLiteral("id"), idNfComercio}});
    Params p;
    if (c.eof()) {
        for (const char* nome : {"contato", "departamento", "fone", "email", "fax"})
            p.emplace_back(QLatin1String(nome), QVariant());
    } else {
        p = {{QStringLiteral("contato"), textoOuNulo(c["nm_contato"])},
             {QStringLiteral("departamento"), textoOuNulo(c["ds_departamento"])},
             {QStringLiteral("fone"), textoOuNulo(c["no_fone"])},
             {QStringLiteral("email"), textoOuNulo(c["nm_e_mail"])},
             {QStringLiteral("fax"), textoOuNulo(c["fax"])}};
    }
    p.emplace_back(QStringLiteral("id"), idNfComercio);
    exec(tr,
         QStringLiteral("update mov_nf_comercio set nm_contato = :contato, ds_departamento = :departamento,"
                        " no_fone = :fone, ds_email = :email, no_fax = :fax where id_nf_comercio = :id"),
         p);
}

}  // namespace commercial
