// The NF-e request of an operation of 990 goods lines on the embedded
// engine: the time to write it and the statements it sends, next to the same
// operation with 10 lines. What the lines share is read once per document,
// so the statements do not grow with the lines.
#include "BenchDatabase.h"
#include "exchange/UnGruposNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "platform/core/Paths.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::db;

namespace {

QString bancoSolicitacao(const QString& raiz)
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-solicitacao-nfe.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    for (const QString& sql : QStringList{
             QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/', ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N'").arg(raiz),
             "update or insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'ESTADO')",
             "update or insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
             "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANA', 2, 1, 41)",
             "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'CURITIBA', 'PR', 4106902)",
             "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, ST_EMITENTE_NFE,"
             " ID_REGIME_TRIBUTARIO) values (100, 'Emitente Ltda', 'EMITENTE', 'S', 'J', '11222333000181', '9012345678', 'S', -160)",
             "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
             " ST_ENTREGA) values (101, 100, '80000000', 1, 'Rua XV', '100', 'Centro', 'S', 'S')",
             "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, CT_CONTRIBUINTE_ICMS, CD_PESSOA)"
             " values (200, 'Cliente Ltda', 'J', '11444777000161', '1011122233', 'S', 'C200')",
             "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
             " ST_ENTREGA) values (201, 200, '80010000', 1, 'Rua das Flores', '10', 'Batel', 'S', 'S')",
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, NM_CFOP, CD_CFOP, CD_CFOP3,"
             " ST_IMPRIMIR_DATA_ENT_SAI, ST_NOTA_EMPRESA, ID_FINALIDADE_NFE, ST_CALCULAR_IMPOSTOS) values (10, 'V', 'VENDA', 2,"
             " 'Venda de mercadoria', '5102', '5933', 'N', 'S', -264, 'S')",
             "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, CD_PRODUTO_FAB, DS_CODIGO_IPI)"
             " values (300, 'Parafuso', 'PC', 'P300', 'FAB-300', '7318.15.00')"})
        bench::executa(q, sql);
    for (int op : {1, 2}) {
        const int linhas = op == 1 ? 990 : 10;
        bench::executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                         " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, SG_ESTADO, ID_END_FATURAMENTO,"
                                         " ID_TP_FRETE, VL_TOTAL_NF, VL_NF_TOT) values (%1, 100, 10, 200, 2, '2026-03-10', '001', %1, 2, 'PR',"
                                         " 201, 0, 100, 100)")
                              .arg(op));
        bench::executa(q, QStringLiteral("insert into MOV_NFE (ID_NF_COMERCIO, ID_FORMATO_IMP_DANFE, ID_FORMA_EMISSAO_NFE, ID_AMBIENTE_NFE,"
                                         " ID_FINALIDADE_NFE, ID_PROCESSO_EMISSAO_NFE, NO_VERSAO_EMISSOR_NFE, CD_OP_CONSUMIDOR_FINAL,"
                                         " CD_CHAVE_ACESSO_NFE, NO_COD_NUMERICO_NFE) values (%1, -272, -255, -262, -264, -267, '1.0', 0,"
                                         " 'NFe4126031122233300018155001000000042100000007%1', '00000007')")
                              .arg(op));
        bench::executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                         " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                         " PO_COMISSAO, NO_ITEM, CD_CFOP, QT_PRODUTO, VL_TOTAL, ID_ORIGEM_MERC, CD_SITUACAO_TRIBUTARIA,"
                                         " VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS, CD_CST_PIS, VL_PIS, CD_CST_COFINS, VL_COFINS)"
                                         " values (%2 * 10000 + :i, %2, 300, 'Parafuso', 0, :i, '5102', 2, 10, 0, '000', 10, 19.5, 1.95,"
                                         " '01', 0.17, '01', 0.76); i = i + 1; end end")
                              .arg(linhas)
                              .arg(op));
    }
    tr.commit();
    db.disconnect();
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir raiz;
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoSolicitacao(raiz.path()));
    c.IBDezeridi.connect();
    platform::setProgramFolder(raiz.path());
    shared::networkTimeSettings().servers.clear();
    shared::displayMasks() = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.###"), QStringLiteral("#,##0.00")};
    exchange::setEmissionTypePause(std::chrono::milliseconds(0));
    exchange::setPausaNFe([](std::chrono::milliseconds) {});
    exchange::setLogSolicitacaoNFe([](int, const QString&) {});
    exchange::InstalaGruposNFe();
    for (int op : {2, 1}) {
        const long long antes = statementsSent();
        QElapsedTimer t;
        t.start();
        GerarXMLNFe(op, NFeEmissao);
        const qint64 ms = t.elapsed();
        std::printf("%s lines: %lld ms, %lld statements\n", op == 1 ? "990" : " 10", static_cast<long long>(ms), statementsSent() - antes);
    }
    c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
    return 0;
}
