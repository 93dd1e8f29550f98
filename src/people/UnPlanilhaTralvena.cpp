#include "people/UnPlanilhaTralvena.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QFileInfo>

namespace wb = platform::workbook;
namespace ui = platform::ui;
using platform::db::Transaction;

namespace people {

namespace {

// A delivery address, a seller and a federal tax regime.
const char* const kCondicaoTralvena =
    "pe.id_regime_tributario_federal is not null and pe.id_vendedor is not null and exists"
    " (select 1 from cad_end_pessoa ent where ent.id_pessoa = pe.id_pessoa and ent.st_entrega = 'S')";

QString sqlPlanilhaTralvena(const QString& condicao)
{
    return QStringLiteral(
               "select ve.nm_pesquisa as login, a.nm_atividade, pe.tp_pessoa, pe.cd_pessoa, pe.nm_pessoa, pe.nm_pesquisa,"
               " c.nm_cidade, c.sg_estado, fp.no_fone as fone_principal, pe.dt_nascimento, pe.no_cnpj_cpf, pe.no_ie_rg,"
               " pe.no_insc_municipal, ef.nm_logradouro, ef.ds_numero, ef.ds_complemento, ef.nm_bairro, ef.no_cep,"
               " cc.nm_contato, cc.ds_cargo, cc.no_fone as fone_comercial, cel.no_fone as celular, cc.nm_e_mail,"
               " (select max(n.dt_emissao) from mov_nf_comercio n"
               "   join tab_nat_operacao o on o.id_nat_operacao = n.id_nat_operacao"
               "   where n.id_destinatario_remetente = pe.id_pessoa and n.id_st_nf in (3, 5) and o.st_estat_venda = 'S')"
               " as ultima_compra"
               " from cad_pessoa pe"
               " left join cad_end_pessoa ef on ef.id_pessoa = pe.id_pessoa and ef.st_fatura = 'S'"
               " left join tab_cidade c on c.id_cidade = ef.id_cidade"
               " left join cad_contato_pessoa fp on fp.id_pessoa = pe.id_pessoa and fp.st_fone_principal = 'S'"
               " left join cad_contato_pessoa cc on cc.id_pessoa = pe.id_pessoa and cc.st_contato_comercial = 'S'"
               " left join cad_contato_pessoa cel on cel.id_pessoa = pe.id_pessoa and cel.st_fax_principal = 'S'"
               " left join tab_atividade a on a.id_atividade = pe.id_atividade"
               " left join cad_pessoa ve on ve.id_pessoa = pe.id_vendedor"
               " where 0=0")
           + condicao + QStringLiteral(" order by pe.nm_pesquisa, pe.id_pessoa");
}

}  // namespace

const QStringList& TitulosPlanilhaTralvena()
{
    static const QStringList titulos{
        QStringLiteral("LOGIN"),    QStringLiteral("SEGMENTO"),        QStringLiteral("TIPO"),     QStringLiteral("CÓDIGO"),
        QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("FANTASIA"),    QStringLiteral("CIDADE"),   QStringLiteral("ESTADO"),
        QStringLiteral("TELEFONE"), QStringLiteral("DATA NASCIMENTO"), QStringLiteral("CNPJ/CPF"), QStringLiteral("IE"),
        QStringLiteral("IM"),       QStringLiteral("ENDEREÇO"),        QStringLiteral("NÚMERO"),   QStringLiteral("COMPLEMENTO"),
        QStringLiteral("BAIRRO"),   QStringLiteral("CEP"),             QStringLiteral("CONTATO"),  QStringLiteral("CARGO"),
        QStringLiteral("TEL"),      QStringLiteral("CELULAR"),         QStringLiteral("EMAIL"),
        QStringLiteral("HISTÓRICO ÚLTIMA COMPRA")};
    return titulos;
}

int GeraPlanilhaTralvena(Transaction& tr, const QString& caminho, const ConjuntoExportacao& conjunto,
                         const ProgressoPlanilha& progresso)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta), ui::Icon::Error);
    const QString condicao = CondicaoConjuntoExportacao(conjunto);
    platform::db::Rows r = platform::db::stream(tr, sqlPlanilhaTralvena(condicao));
    if (r.eof())
        ui::refuse(QStringLiteral("Nenhum Registro Encontrado"), ui::Icon::Warning);
    const int total = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from cad_pessoa pe where 0=0") + condicao, {}, 0);

    wb::Writer arquivo(caminho);
    wb::Sheet& planilha = arquivo.addSheet();
    static const wb::CellFormat negrito{QString(), true};
    const QStringList& titulos = TitulosPlanilhaTralvena();
    for (int c = 0; c < titulos.size(); ++c)
        planilha.writeText(0, c, titulos[c], negrito);

    int linha = 1;
    for (; !r.eof(); r.next(), ++linha) {
        int coluna = 0;
        const QString tipo = r["TP_PESSOA"].asString().trimmed();
        const auto texto = [&](const char* campo, bool escreve = true) {
            const QString valor = r[campo].asString();
            if (escreve && !valor.trimmed().isEmpty())
                planilha.writeText(linha, coluna, valor);
            ++coluna;
        };
        // The client-relationship program reads its dates as text,
        // month first.
        const auto data = [&](const char* campo, bool escreve = true) {
            if (escreve && !r[campo].isNull() && r[campo].asDate().isValid())
                planilha.writeText(linha, coluna, r[campo].asDate().toString(QStringLiteral("MM/dd/yyyy")));
            ++coluna;
        };
        for (const char* campo : {"LOGIN", "NM_ATIVIDADE", "TP_PESSOA", "CD_PESSOA", "NM_PESSOA", "NM_PESQUISA", "NM_CIDADE",
                                  "SG_ESTADO", "FONE_PRINCIPAL"})
            texto(campo);
        data("DT_NASCIMENTO", tipo == QLatin1String("F"));
        planilha.writeText(linha, coluna++, FormataCNPJCPF(r["NO_CNPJ_CPF"].asString().trimmed()));
        texto("NO_IE_RG", tipo == QLatin1String("J"));
        texto("NO_INSC_MUNICIPAL", tipo == QLatin1String("J"));
        for (const char* campo : {"NM_LOGRADOURO", "DS_NUMERO", "DS_COMPLEMENTO", "NM_BAIRRO", "NO_CEP", "NM_CONTATO", "DS_CARGO",
                                  "FONE_COMERCIAL", "CELULAR", "NM_E_MAIL"})
            texto(campo);
        data("ULTIMA_COMPRA");
        if (progresso)
            progresso(std::min(linha, total), total);
    }
    planilha.fitColumns();
    try {
        arquivo.close();
    } catch (const wb::WorkbookError&) {
        ui::refuse(QStringLiteral("O sistema não conseguiu criar o arquivo indicado. Caso este arquivo já esteja aberto, precisa "
                                  "ser fechado."),
                   ui::Icon::Error);
    }
    return linha - 1;
}

ResultadoMarcacao MarcaPessoasTralvena(const ConjuntoExportacao& conjunto)
{
    const QString condicao = CondicaoConjuntoExportacao(conjunto);
    ResultadoMarcacao r;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    try {
        r.marcadas = platform::db::exec(tr, QStringLiteral("update cad_pessoa pe set pe.st_enviar_tralvena = 'S' where ")
                                                + QLatin1String(kCondicaoTralvena) + condicao);
        r.semDados = platform::db::exec(tr, QStringLiteral("update cad_pessoa pe set pe.st_enviar_tralvena = 'N' where not (")
                                                + QLatin1String(kCondicaoTralvena) + QStringLiteral(")") + condicao);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    if (r.semDados > 0)
        ui::showWarning(QStringLiteral("Algumas pessoas não puderam ser exportadas por falta de informações. Consulte em Pessoas / "
                                       "Selecionar Pessoas / Auditoria clicando no botão Validações Tralvena os clientes com "
                                       "problemas"));
    if (r.marcadas + r.semDados == 0)
        ui::showWarning(QStringLiteral("Nenhuma pessoa foi selecionada para a exportação"));
    else
        ui::showWarning(QStringLiteral("As pessoas foram marcadas para a exportação que será feita pelo módulo quorvel Tralvena"));
    return r;
}

}  // namespace people
