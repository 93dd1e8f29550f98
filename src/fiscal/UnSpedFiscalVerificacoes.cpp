#include "fiscal/UnSpedFiscalVerificacoes.h"

#include "fiscal/UnSpedFiscalBlocosHK.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/UnProgresso.h"
#include "shared/UnShell.h"
#include "stock/UnFuncoesEstoque.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

namespace fiscal::sped {

namespace {

using platform::db::Rows;

int idDaEfd(GeracaoSped& g, const char* coluna)
{
    return platform::db::scalarOr<int>(
        *g.tr,
        QStringLiteral("select first 1 cpe.%1 from cad_pessoa_efd cpe where cpe.id_nossa_empresa = :empresa").arg(QLatin1String(coluna)),
        {{QStringLiteral("empresa"), g.idEmpresa}}, 0);
}

// Writes the list (a title line and one product code a line) and opens it.
void gravaLista(const QString& caminho, const QString& titulo, const QStringList& codigos)
{
    QByteArray conteudo = BytesLinhaSped(titulo);
    for (const QString& codigo : codigos)
        conteudo += BytesLinhaSped(codigo);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw std::runtime_error(
            (QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(caminho)).toStdString());
}

QStringList codigos(GeracaoSped& g, const QString& sql, const platform::db::Params& params)
{
    QStringList lista;
    for (Rows r = platform::db::stream(*g.tr, sql, params); !r.eof(); r.next())
        lista << r[0].asString();
    return lista;
}

void verificaBlocoK(GeracaoSped& g, const QString& pastaListas)
{
    Rows r = platform::db::open(*g.tr,
                                QStringLiteral("select first 1 efd.st_bloco_k, efd.st_bloco_h from cad_pessoa_efd efd"
                                               " where efd.id_nossa_empresa = :empresa"),
                                {{QStringLiteral("empresa"), g.idEmpresa}});
    g.sBlocoGerarK = r.eof() ? QString() : r[0].asString().trimmed();
    g.sBlocoGerarH = r.eof() ? QString() : r[1].asString().trimmed();
    if (g.sBlocoGerarK != QLatin1String("S"))
        return;
    // The recalculation and the lists take a while: the shared progress
    // window tells which check runs, and closes however they end.
    const JanelaProgressoLivro progresso;
    const auto etapa = [](const QString& titulo) {
        IniciaProgresso(QStringLiteral("Aguarde ..."), titulo, QStringLiteral("Aguarde o processamento..."), 0, 1);
    };
    etapa(QStringLiteral("Procurando produtos com estoque negativo..."));
    // Everything that fell due by the period's end: the positions below are
    // read on its last day, and a product first moved inside the period
    // falls due after its first day.
    stock::RecalculaEstoqueCustoMedio(0, g.dtFinal, *g.tr->database());
    const QString pasta = pastaListas.isEmpty() ? platform::programFolder() : pastaListas;

    const QStringList negativos = codigos(
        g,
        QStringLiteral("select cp.cd_produto from rpe_posicoes_empresa(:empresa, :fim) r"
                       " join cad_produto cp on cp.id_produto = r.id_produto"
                       " join tab_tipo_produto ttp on ttp.id_tp_produto = cp.id_tp_produto"
                       " where r.qt_estoque_atual < 0 and cp.st_controlar_estoque = 'S'"
                       " and ttp.id_tipo_item_efd in (0, 1, 2, 3, 4, 5, 6, 10)"),
        {{QStringLiteral("empresa"), g.idEmpresa}, {QStringLiteral("fim"), g.dtFinal}});
    if (!negativos.isEmpty()) {
        const QString caminho = QDir(pasta).filePath(QString::fromUtf8(arquivoEstoqueNegativo));
        gravaLista(caminho, QStringLiteral("Produtos com estoque negativo:"), negativos);
        platform::ui::showWarning(QStringLiteral("O Bloco K não pode ser gerado pois existem alguns produtos com estoque negativo. "
                                             "Verifique a seguir a lista com o código destes produtos."));
        ExecutaShell(caminho);
        throw platform::SilentAbort{};
    }

    etapa(QStringLiteral("Verificando bloco K235..."));
    const QStringList semConsumo = codigos(
        g,
        QStringLiteral("select cp.cd_produto from mov_nf_comercio_item i"
                       " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                       " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                       " join cad_produto cp on cp.id_produto = i.id_produto"
                       " join tab_unid_medida u on u.cd_unid_medida = cp.ds_unidade"
                       " where nf.id_st_nf in (3, 4, 5) and tno.st_sped_fiscal = 'S' and tno.id_tp_registro_sped = -351"
                       " and nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim"
                       " and not exists (select 1 from mov_nf_comercio_item c"
                       "   join mov_nf_comercio nc on nc.id_nf_comercio = c.id_nf_comercio"
                       "   join tab_nat_operacao tc on tc.id_nat_operacao = nc.id_nat_operacao"
                       "   where c.id_item_origem = i.id_nf_comercio_item and nc.id_st_nf in (3, 4, 5)"
                       "   and tc.id_tp_registro_sped = -352 and tc.st_sped_fiscal = 'S' and nc.id_empresa = :empresa"
                       "   and nc.dt_sintegra between :ini and :fim)"
                       " order by nf.dt_sintegra, i.id_nf_comercio_item"),
        ParametrosPeriodo(g));
    if (!semConsumo.isEmpty()) {
        const QString caminho = QDir(pasta).filePath(QString::fromUtf8(arquivoProducaoSemConsumo));
        gravaLista(caminho, QStringLiteral("Produtos produzidos sem a indicação da matéria prima consumida:"), semConsumo);
        platform::ui::showWarning(QStringLiteral("O Bloco K não pode ser gerado pois existem alguns produtos produzidos sem a "
                                             "indicação da matéria prima consumida. Verifique a seguir a lista com o código "
                                             "destes produtos."));
        ExecutaShell(caminho);
        throw platform::SilentAbort{};
    }

    if (platform::db::exists(
            *g.tr,
            QStringLiteral("select first 1 1 from rpe_posicoes_empresa(:empresa, :fim) r"
                           " join cad_produto cp on cp.id_produto = r.id_produto"
                           " join tab_tipo_produto ttp on ttp.id_tp_produto = cp.id_tp_produto"
                           " left join tab_unid_medida u on u.cd_unid_medida = cp.ds_unidade"
                           " where cp.st_controlar_estoque = 'S' and ttp.id_tipo_item_efd in (0, 1, 2, 3, 4, 5, 6, 10)"
                           " and r.qt_estoque_atual > 0 and u.id_unid_medida is null"),
            {{QStringLiteral("empresa"), g.idEmpresa}, {QStringLiteral("fim"), g.dtFinal}}))
        platform::ui::refuse(QStringLiteral(
            "Arquivo não gerado. Existem alguns produtos que tem controle de estoque e que não tem a Unidade cadastrada na "
            "tabela de Unidades de Medida. Consulte a lista destes produtos pela rotina de Selecionar Produtos, com as "
            "opções Apenas produtos que controlam estoque e Apenas produtos com Unidade não cadastrada."));
}

}  // namespace

void VerificaDadosGeracao(GeracaoSped& g, const QString& pastaListas)
{
    if (!g.tr)
        throw std::logic_error("VerificaDadosGeracao sem transação");
    if (g.idEmpresa <= 0)
        platform::ui::refuse(QStringLiteral("Informe a empresa."));
    if (idDaEfd(g, "id_contabilista") == 0)
        platform::ui::refuse(QStringLiteral("Faltou informar o Contabilista nas Informações para EFD desta empresa, com Nome, CPF e CRC."));
    if (idDaEfd(g, "id_escritorio_contab") == 0)
        platform::ui::refuse(QStringLiteral(
            "Faltou informar o Escritório Contábil nas Informações para EFD desta empresa, com o cadastro completo."));
    const auto semEndereco = platform::db::scalar<QString>(
        *g.tr,
        QStringLiteral("select first 1 p.cd_pessoa from cad_pessoa p"
                       " where p.id_pessoa in (select nf.id_destinatario_remetente from mov_nf_comercio nf"
                       "   join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                       "   where nf.id_st_nf in (3, 5) and coalesce(tno.st_nfe_denegada, 'N') <> 'S' and tno.st_sped_fiscal = 'S'"
                       "   and nf.id_modelo_doc_fiscal in (1, 4, 55) and nf.id_empresa = :empresa"
                       "   and nf.dt_sintegra between :ini and :fim)"
                       " and not exists (select 1 from cad_end_pessoa e where e.id_pessoa = p.id_pessoa and e.st_fatura = 'S'"
                       "   and coalesce(trim(e.nm_logradouro), '') <> '')"
                       " order by p.cd_pessoa"),
        ParametrosPeriodo(g));
    if (semEndereco)
        platform::ui::refuse(QStringLiteral("Arquivo Sped não gerado. Faltou informar o endereço de faturamento da pessoa com código ")
                         + *semEndereco);
    verificaBlocoK(g, pastaListas);
}

std::vector<std::pair<QString, int>> DocumentosForaDoSped(const GeracaoSped& g)
{
    std::vector<std::pair<QString, int>> fora;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select tno.cd_interno, tno.nm_natureza_interno, count(*) qtde"
                            " from mov_nf_comercio nf join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                            " where nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim and nf.id_st_nf in (3, 4, 5)"
                            " and nf.id_modelo_doc_fiscal in (1, 4, 55) and coalesce(tno.st_sped_fiscal, 'N') <> 'S'"
                            " group by tno.cd_interno, tno.nm_natureza_interno order by tno.cd_interno, tno.nm_natureza_interno"),
             ParametrosPeriodo(g));
         !r.eof(); r.next())
        fora.emplace_back(r["CD_INTERNO"].asString().trimmed() + QStringLiteral(" - ") + r["NM_NATUREZA_INTERNO"].asString().trimmed(),
                          r["QTDE"].asInteger());
    return fora;
}

QString AvisoDocumentosForaDoSped(const std::vector<std::pair<QString, int>>& fora)
{
    if (fora.empty())
        return {};
    int total = 0;
    QStringList tipos;
    for (const auto& [tipo, qtde] : fora) {
        total += qtde;
        tipos << QStringLiteral("%1: %2 documento(s)").arg(tipo).arg(qtde);
    }
    return QStringLiteral("Atenção: %1 documento(s) do período ficaram fora do arquivo porque o seu tipo de operação não "
                          "está marcado \"Incluir no SPED Fiscal\" (cadastro de Naturezas de Operação, aba \"2F. "
                          "Contabilidade\"):\r%2\rMarque a opção nesses tipos e gere o arquivo de novo.")
        .arg(total)
        .arg(tipos.join(QLatin1Char('\r')));
}

}  // namespace fiscal::sped
