#include "accounting/UnConciliacaoContabil.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace conciliacao_teste {

// A CSV line of the spreadsheet's export: "," separated, '"' quoted.
QStringList campos(const QString& linha)
{
    QStringList saida;
    QString atual;
    bool aspas = false;
    for (int i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (aspas) {
            if (c == QLatin1Char('"') && i + 1 < linha.size() && linha[i + 1] == QLatin1Char('"')) {
                atual += c;
                ++i;
            } else if (c == QLatin1Char('"'))
                aspas = false;
            else
                atual += c;
        } else if (c == QLatin1Char('"'))
            aspas = true;
        else if (c == QLatin1Char(',')) {
            saida << atual;
            atual.clear();
        } else
            atual += c;
    }
    saida << atual;
    return saida;
}

// Company 9601; centres ADM (9621), ADM (9622, same name), VENDAS (9623,
// unused); products 9641 (ADM 9621), 9642 (ADM 9622), 9643 (none).
// March entries: 11 (all three kinds of product), 12 (services only), 13
// (products without centre); an exit 21 without stock position; left out:
// an open entry and an April one.
class ConciliacaoContabil : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto nota = [](int id, int nr, int tipo, int situacao, const char* dia, const char* valor) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " NR_NOTA_FISCAL, DS_SERIE_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DT_SINTEGRA, ID_TP_MOV_ESTOQUE,"
                                  " ID_ST_NF, VL_TOTAL_NF) values (%1, 9601, 9631, 9611, %2, '1', '%3', '%3', '%3', %4, %5, %6)")
                .arg(id)
                .arg(nr)
                .arg(QString::fromLatin1(dia))
                .arg(tipo)
                .arg(situacao)
                .arg(QString::fromLatin1(valor));
        };
        auto item = [](int id, int nf, int produto, const char* custo) {
            return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_TOTAL, VL_CUSTO_REAL) values (%1, %2, %3, 'I', 0, 2, 10, %4)")
                .arg(id)
                .arg(nf)
                .arg(produto)
                .arg(QString::fromLatin1(custo));
        };
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9601, 'Nossa', 'NOSSA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9611, 'Fornecedor Um', 'FORN')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP)"
                           " values (9631, 'C1', 'COMPRA', 1, '1102')"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (9691, 'GC')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9621, 'ADM', 9691)"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9622, 'ADM', 9691)"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9623, 'VENDAS', 9691)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_CENTRO_CUSTO) values (9641, 'A', 'A', 'UN', 9621)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_CENTRO_CUSTO) values (9642, 'B', 'B', 'UN', 9622)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9643, 'C', 'C', 'UN')"),
            nota(9651, 11, 1, 3, "2026-03-02", "1000.00"),
            item(96511, 9651, 9641, "100.004"),
            item(96512, 9651, 9642, "50.50"),
            item(96513, 9651, 9643, "10.10"),
            nota(9652, 12, 1, 2, "2026-03-03", "250.00"),
            nota(9653, 13, 1, 3, "2026-03-04", "300.00"),
            item(96531, 9653, 9643, "20.00"),
            item(96532, 9653, 9643, "5.25"),
            nota(9654, 21, 2, 3, "2026-03-05", "80.00"),
            item(96541, 9654, 9641, "7.00"),
            nota(9655, 14, 1, 1, "2026-03-06", "99.00"),
            nota(9656, 15, 1, 3, "2026-04-01", "99.00"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    accounting::ParametrosConciliacao parametros(bool entrada) const
    {
        accounting::ParametrosConciliacao p;
        p.idEmpresa = 9601;
        p.inicio = QDate(2026, 3, 1);
        p.fim = QDate(2026, 3, 31);
        p.entrada = entrada;
        p.nomeRelatorio = QStringLiteral("Conciliação Março");
        p.textoEmpresa = QStringLiteral("NOSSA");
        return p;
    }
    // The workbook read back by the spreadsheet, a list of cells per row.
    std::vector<QStringList> leitura(const QString& arquivo)
    {
        QProcess soffice;
        soffice.start(QStringLiteral("soffice"),
                      {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + pasta_.filePath(QStringLiteral("perfil")),
                       QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                       QStringLiteral("--outdir"), pasta_.path(), arquivo});
        EXPECT_TRUE(soffice.waitForFinished(120000));
        QFile csv(QDir(pasta_.path()).filePath(QFileInfo(arquivo).completeBaseName() + QStringLiteral(".csv")));
        EXPECT_TRUE(csv.open(QIODevice::ReadOnly)) << soffice.readAllStandardError().toStdString();
        std::vector<QStringList> linhas;
        for (const QString& l : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            linhas.push_back(campos(l.trimmed()));
        return linhas;
    }
    QTemporaryDir pasta_;
};

TEST_F(ConciliacaoContabil, EntriesReadBackWithCostsByCentreAndTotals)
{
    const QString arquivo = accounting::GeraPlanilhaConciliacao(parametros(true));
    EXPECT_EQ(arquivo, QDir(pasta_.filePath(QStringLiteral("Excel"))).filePath(QStringLiteral("Conciliação Março.xlsx")));
    const std::vector<QStringList> l = leitura(arquivo);
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[6].join(QString()), QString());
    EXPECT_EQ(l[0].mid(0, 2), (QStringList{QStringLiteral("Nome do Relatório:"), QStringLiteral("Conciliação Março")}));
    EXPECT_EQ(l[2].mid(0, 2), (QStringList{QStringLiteral("Período de:"), QStringLiteral("01/03/2026 à 31/03/2026")}));
    EXPECT_EQ(l[3].mid(0, 2), (QStringList{QStringLiteral("Tipo de Movimento:"), QStringLiteral("Entrada")}));
    EXPECT_EQ(l[4].mid(0, 2), (QStringList{QStringLiteral("Remetente/Destinatário:"), QStringLiteral("<TODOS>")}));
    EXPECT_EQ(l[5].mid(0, 2), (QStringList{QStringLiteral("Natureza de Operação:"), QStringLiteral("<TODAS>")}));
    const QStringList& t = l[7];  // row 7 stays empty
    const int adm = int(t.indexOf(QStringLiteral("ADM")));
    ASSERT_GE(adm, 6);
    EXPECT_EQ(t.mid(0, 6), (QStringList{QStringLiteral("Entrada"), QStringLiteral("Série"), QStringLiteral("Documento"),
                                        QStringLiteral("CFOP"), QStringLiteral("Remetente/Destinatário"), QStringLiteral("Valor da NF")}));
    EXPECT_EQ(t.mid(adm, 3), (QStringList{QStringLiteral("ADM"), QStringLiteral("ADM"), QStringLiteral("VENDAS")}));
    const int ni = int(t.indexOf(QStringLiteral("<Não Informado>")));
    ASSERT_GT(ni, adm);
    EXPECT_EQ(t.value(ni + 1), QStringLiteral("Custo Total"));
    auto linha = [&](size_t i) {
        QStringList c = l[i];
        while (c.size() <= ni + 1)
            c << QString();
        return QStringList{c[0], c[1], c[2], c[3], c[4], c[5], c[adm], c[adm + 1], c[adm + 2], c[ni], c[ni + 1]};
    };
    EXPECT_EQ(linha(8), (QStringList{"02/03/2026", "1", "11", "1102", "Fornecedor Um", "1,000.00", "100.00", "50.50", "0.00", "10.10", "160.60"}));
    EXPECT_EQ(linha(9), (QStringList{"03/03/2026", "1", "12", "1102", "Fornecedor Um", "250.00", "", "", "", "", "0.00"}));
    EXPECT_EQ(linha(10), (QStringList{"04/03/2026", "1", "13", "1102", "Fornecedor Um", "300.00", "0.00", "0.00", "0.00", "25.25", "25.25"}));
    EXPECT_EQ(linha(11), (QStringList{"Total do Período:", "", "3", "", "", "1,550.00", "100.00", "50.50", "0.00", "35.35", "185.85"}));
}

TEST_F(ConciliacaoContabil, AnExitWithoutStockPositionCostsNothing)
{
    const QString arquivo = accounting::GeraPlanilhaConciliacao(parametros(false));
    const std::vector<QStringList> l = leitura(arquivo);
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[3].value(1), QStringLiteral("Saída"));
    EXPECT_EQ(l[8].value(2), QStringLiteral("21"));
    EXPECT_EQ(l[8].last(), QStringLiteral("0.00"));
    EXPECT_EQ(l[9].value(2), QStringLiteral("1"));
}

TEST_F(ConciliacaoContabil, RefusalsComeBeforeAnyFile)
{
    struct Caso {
        std::function<void(accounting::ParametrosConciliacao&)> muda;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[](auto& p) { p.inicio = QDate(); }, "Informe a data inicial para pesquisa."},
        {[](auto& p) { p.fim = QDate(); }, "Informe a data final para pesquisa."},
        {[](auto& p) { p.nomeRelatorio = QStringLiteral("  "); }, "Informe o nome para o relatório"},
        {[](auto& p) { p.idEmpresa = 0; }, "Informe a Nossa Zodurad."},
        {[](auto& p) { p.fim = QDate(2026, 1, 31), p.inicio = QDate(2026, 1, 1); }, "Não foi encontrado nenhum registro para geração do arquivo."},
    };
    for (const Caso& c : casos) {
        accounting::ParametrosConciliacao p = parametros(true);
        c.muda(p);
        Script::clearShown();
        EXPECT_THROW(accounting::GeraPlanilhaConciliacao(p), platform::SilentAbort) << c.mensagem;
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.mensagem));
    }
    EXPECT_FALSE(QDir(pasta_.filePath(QStringLiteral("Excel"))).exists());
}

}  // namespace conciliacao_teste
