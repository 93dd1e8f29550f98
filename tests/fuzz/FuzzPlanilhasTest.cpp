#include "Fuzz.h"

#include "imports/UnImportaMovFinanceiro.h"
#include "imports/UnImportaOperacaoComercial.h"
#include "imports/UnImportaPessoas.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"

#include <QDir>
#include <map>

// The import workbooks (people, financial documents, commercial
// operations): cells bent by the mutations (texts, numbers and dates that
// are none, characters of every kind) and workbook files whose bytes are
// bent. A run abandoned with its message writes nothing; any other run
// ends with its log.
namespace {

using fuzz::Fim;
using Linha = std::map<int, QString>;

struct Importacao {
    const char* nome;
    std::vector<Linha> linhas;  // the sample rows (the first one is left whole: a heading where the layout has one)
    std::function<imports::ResultadoQuadro(const QString& arquivo)> roda;
};

std::vector<Importacao> fpImportacoes()
{
    Linha titulos;
    const QStringList& t = imports::TitulosLayoutPessoas();
    for (int c = 0; c < t.size(); ++c)
        titulos[c + 1] = t[c];
    const auto pessoa = [](const QString& nome, const QString& doc) {
        return Linha{{2, nome},          {21, doc}, {32, QStringLiteral("Contato ") + nome}, {52, QStringLiteral("Rua ") + nome},
                     {56, QStringLiteral("01000-000")}, {57, QStringLiteral("Campinas")}, {58, QStringLiteral("SP")},
                     {59, QStringLiteral("Brasil")}, {79, QStringLiteral("Ramo ") + nome}, {82, QStringLiteral("9") + doc}};
    };
    const auto financeiro = [](const QString& numero) {
        return Linha{{1, QStringLiteral("CLI")},  {2, QStringLiteral("2")},           {3, QStringLiteral("Vendas")},
                     {4, QStringLiteral("Venda")}, {5, numero},                      {6, QStringLiteral("01/03/2026")},
                     {8, QStringLiteral("E1")},    {9, QStringLiteral("31/03/2026")}, {10, QStringLiteral("100,00")}};
    };
    const auto operacao = [](const QString& externo, const QString& numero) {
        return Linha{{1, externo},          {2, QStringLiteral("E1")},  {3, QStringLiteral("V1")},       {4, QStringLiteral("1")},
                     {5, numero},           {7, QStringLiteral("2")},   {8, QStringLiteral("CLI")},      {9, QStringLiteral("10/03/2026")},
                     {11, QStringLiteral("100,5")}, {37, QStringLiteral("110,25")}, {56, QStringLiteral("VEND")},
                     {61, QStringLiteral("2,5")},   {84, QStringLiteral("0")},      {88, QStringLiteral("Venda")},
                     {89, QStringLiteral("Boleto")}, {43, QStringLiteral("12,3456")}};
    };
    auto& banco = shared::mainConnection().IBDezeridi;
    return {
        {"pessoas", {titulos, pessoa(QStringLiteral("Primeira"), QStringLiteral("101")), pessoa(QStringLiteral("Segunda"), QStringLiteral("52998224725"))},
         [&banco](const QString& a) { return imports::ImportaPlanilhaPessoas(a, {}, banco); }},
        {"financeiro", {Linha{{1, QStringLiteral("Pagador")}}, financeiro(QStringLiteral("NF1")), financeiro(QStringLiteral("NF2"))},
         [&banco](const QString& a) { return imports::ImportaPlanilhaMovFinanceiro(a, imports::OpcoesImportaMovFinanceiro{true}, banco); }},
        {"operacoes", {operacao(QStringLiteral("80"), QStringLiteral("1000")), operacao(QStringLiteral("81"), QStringLiteral("1001")),
                       operacao(QStringLiteral("82"), QStringLiteral("1002"))},
         [&banco](const QString& a) { return imports::ImportaPlanilhaOperacoes(a, banco); }},
    };
}

class FuzzPlanilhas : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("fuzz-planilhas"));
        shared::setWorkbookOpener([](const QString&) {});
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        DatabaseSuite::TearDown();
    }
    static void reinicia()
    {
        testsupport::execute({
            QStringLiteral("delete from mov_financeiro_centro_custo"),
            QStringLiteral("delete from mov_financeiro"),
            QStringLiteral("delete from mov_nf_comercio_item"),
            QStringLiteral("delete from mov_nf_comercio"),
            QStringLiteral("delete from cad_end_pessoa"),
            QStringLiteral("delete from cad_contato_pessoa"),
            QStringLiteral("delete from cad_pessoa"),
            QStringLiteral("delete from tab_motivo_financ"),
            QStringLiteral("delete from tab_grupo_motivo"),
            QStringLiteral("delete from tab_nat_operacao"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_empresa) values (1, 'Empresa', 'E1', 'J', 'S')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, no_cnpj_cpf) values (2, 'Cliente', 'CLI', 'J',"
                           " '11222333000181')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_represent) values (3, 'Vendedor', 'VEND', 'F', 'S')"),
            QStringLiteral("insert into tab_grupo_motivo (id_grupo_motivo, nm_grupo_motivo) values (10, 'Vendas')"),
            QStringLiteral("insert into tab_motivo_financ (id_motivo_financ, ds_motivo_financ, id_grupo_motivo, id_tp_mov_financ)"
                           " values (20, 'Venda', 10, 2)"),
            QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, st_comissao_pagar)"
                           " values (60, 'V1', 'Venda', 2, 'S')"),
        });
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    }
    static QString contagens()
    {
        return testsupport::readValue(
            QStringLiteral("select (select count(*) from cad_pessoa) || '/' || (select count(*) from cad_end_pessoa) || '/' ||"
                           " (select count(*) from mov_financeiro) || '/' || (select count(*) from mov_nf_comercio) || '/' ||"
                           " (select count(*) from mov_nf_comercio_item) from rdb$database"));
    }
    QString grava(const std::vector<Linha>& linhas, const QString& nome) const
    {
        const QString caminho = QDir(pasta).filePath(nome);
        platform::workbook::Writer w(caminho);
        platform::workbook::Sheet& s = w.addSheet();
        for (size_t r = 0; r < linhas.size(); ++r)
            for (const auto& [c, v] : linhas[r])
                s.writeText(static_cast<int>(r), c - 1, v);
        w.close();
        return caminho;
    }

    QString pasta;
};

TEST_F(FuzzPlanilhas, ImportacaoAbandonadaComMensagemNaoGravaNada)
{
    fuzz::Vigia vigia;
    for (const Importacao& imp : fpImportacoes()) {
        SCOPED_TRACE(imp.nome);
        fuzz::Mutador mutador(31u + static_cast<unsigned>(imp.nome[0]));
        const QByteArray arquivoSemente = fuzz::leArquivo(grava(imp.linhas, QStringLiteral("semente.xlsx")));
        const int n = fuzz::iteracoes(12);
        int concluidas = 0;
        for (int i = 0; i < n; ++i) {
            reinicia();
            const QString antes = contagens();
            QString arquivo;
            QByteArray entrada;
            if (i % 4 == 3) {
                // The workbook's bytes bent.
                entrada = mutador.muta(arquivoSemente);
                arquivo = QDir(pasta).filePath(QStringLiteral("bytes.xlsx"));
                QFile f(arquivo);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(entrada);
            } else {
                // Cells bent; the first input is the sample as it is.
                std::vector<Linha> linhas = imp.linhas;
                for (int k = i == 0 ? 0 : 1 + mutador.ate(4); k > 0; --k) {
                    Linha& l = linhas[static_cast<size_t>(1 + mutador.ate(static_cast<int>(linhas.size()) - 1))];
                    auto it = l.begin();
                    std::advance(it, mutador.ate(static_cast<int>(l.size())));
                    it->second = QString::fromUtf8(mutador.muta(it->second.toUtf8()));
                }
                arquivo = grava(linhas, QStringLiteral("celulas.xlsx"));
                entrada = fuzz::leArquivo(arquivo);
            }
            imports::ResultadoQuadro r;
            const auto fim = fuzz::roda(vigia, QLatin1String(imp.nome), i, entrada, [&] {
                r = imp.roda(arquivo);
                return r.fim == imports::ResultadoQuadro::Fim::Abandonado ? Fim::Recusado : Fim::Aceito;
            });
            if (fim == Fim::Recusado) {
                EXPECT_EQ(contagens(), antes) << "an abandoned import wrote rows: " << i;
                EXPECT_FALSE(platform::ui::Script::shown().empty()) << "abandoned without a message: " << i;
            } else if (fim == Fim::Aceito) {
                ++concluidas;
            }
        }
        EXPECT_GT(concluidas, 0);
    }
}

}  // namespace
