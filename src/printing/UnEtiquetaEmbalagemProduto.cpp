#include "printing/UnEtiquetaEmbalagemProduto.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnValoresProduto.h"

#include <QDir>

namespace printing {

using platform::db::Rows;

namespace {

// Characters `inicio` (from 0) to `inicio + n` of the text, blanks trimmed.
QString trechoZT231(const QString& texto, qsizetype inicio, qsizetype n) { return texto.mid(inicio, n).trimmed(); }

QString dataZT231(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QStringList imagensZT231(const QString& sql, int idProduto)
{
    QStringList r;
    for (Rows q = platform::db::open(commercial::transacaoTelas(), sql, {{"produto", idProduto}}); !q.eof() && r.size() < 5;
         q.next())
        r << q[0].asString();
    return r;
}

}  // namespace

QByteArray EtiquetaZebraZT231(const DadosEtiquetaZT231& d)
{
    QStringList l;
    const auto campo = [&](const QString& posicao, const QString& fonte, const QString& texto) {
        l << QStringLiteral("^FT") + posicao + QStringLiteral("^AD,") + fonte + QStringLiteral("^FD") + texto
                 + QStringLiteral("^FS");
    };
    l << QStringLiteral("^XA^FWB");
    campo(QStringLiteral("130,840"), QStringLiteral("30,10"), trechoZT231(d.produto, 0, 60));
    campo(QStringLiteral("170,840"), QStringLiteral("30,10"), trechoZT231(d.finalidade, 0, 43));
    campo(QStringLiteral("170,280"), QStringLiteral("30,10"), trechoZT231(d.especificacao, 0, 16));
    campo(QStringLiteral("300,1200"), QStringLiteral("40,10"), d.qtdeEmbalagem);
    campo(QStringLiteral("565,1140"), QStringLiteral("20,10"), d.numeroNota);
    campo(QStringLiteral("589,1140"), QStringLiteral("20,10"), d.lote.trimmed());
    if (d.fabricacao.isValid())
        campo(QStringLiteral("610,1140"), QStringLiteral("20,10"), dataZT231(d.fabricacao));
    if (d.validade.isValid())
        campo(QStringLiteral("633,1100"), QStringLiteral("20,10"), dataZT231(d.validade));
    campo(QStringLiteral("657,1080"), QStringLiteral("20,10"), d.registro);
    const QString p = RemoveQuebrasLinha(d.precaucoes.trimmed());
    campo(QStringLiteral("570,820"), QStringLiteral("25,10"), trechoZT231(p, 0, 32));
    campo(QStringLiteral("590,820"), QStringLiteral("25,10"), trechoZT231(p, 32, 32));
    const QString m = RemoveQuebrasLinha(d.modoUsar.trimmed());
    for (int k = 0; k < 12; ++k)
        campo(QString::number(270 + 20 * k) + QStringLiteral(",390"), QStringLiteral("25,10"), trechoZT231(m, 28 * k, 28));
    const QString c = RemoveQuebrasLinha(d.composicao.trimmed());
    for (int k = 0; k < 4; ++k)
        campo(QString::number(580 + 20 * k) + QStringLiteral(",390"), QStringLiteral("25,10"), trechoZT231(c, 28 * k, 28));
    const int yEpi[] = {1150, 1080, 1010, 940, 870};
    for (int i = 0; i < d.epis.size() && i < 5; ++i)
        l << QStringLiteral("^FO420,%1^GFA,").arg(yEpi[i]) + d.epis[i] + QStringLiteral("^FS");
    const int yRisco[] = {740, 670, 600, 530, 460};
    for (int i = 0; i < d.riscos.size() && i < 5; ++i)
        l << QStringLiteral("^FO600,%1^GFA,").arg(yRisco[i]) + d.riscos[i] + QStringLiteral("^FS");
    if (!d.loteVenda.isEmpty() && !d.selo.isEmpty()) {
        l << QStringLiteral("^FT730,470^AD,20,10^FDREG: ") + d.loteVenda + QStringLiteral("^FS");
        l << QStringLiteral("^FT750,510^AD,25,10^FDNonfood Compounds^FS");
        l << QStringLiteral("^FT770,430^AD,25,10^FDG 6^FS");
        l << QStringLiteral("^FO710,520^GFA,") + d.selo + QStringLiteral("^FS");
    }
    l << QStringLiteral("^PQ") + d.quantidade;
    l << QStringLiteral("^XZ");
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

QList<DadosEtiquetaZT231> LeEtiquetasZT231(int idNfComercio, int idItem, bool todos, const QString& quantidadeDigitada,
                                            const std::function<QString(const QString&)>& converteSelo)
{
    QList<DadosEtiquetaZT231> r;
    const QString sql =
        QStringLiteral("select cp.id_produto, cp.nm_produto, cp.ds_finalidade, tea.nm_especificacao_adicional, "
                       "cp.ds_qtde_embalagem, mc.nr_nota_fiscal, cp.no_registro, cp.tx_precaucoes, cp.ds_modo_usar, "
                       "cp.ds_composicao, mci.qt_produto from mov_nf_comercio_item mci inner join mov_nf_comercio mc "
                       "on (mc.id_nf_comercio = mci.id_nf_comercio) inner join cad_produto cp on (cp.id_produto = "
                       "mci.id_produto) left join tab_especificacao_adicional tea on (tea.id_especificacao_adicional "
                       "= cp.id_especificacao_adicional) where ")
        + (todos ? QStringLiteral("mci.id_nf_comercio = :id order by mci.id_nf_comercio_item")
                 : QStringLiteral("mci.id_nf_comercio_item = :id"));
    for (Rows q = platform::db::open(commercial::transacaoTelas(), sql, {{"id", todos ? idNfComercio : idItem}}); !q.eof();
         q.next()) {
        DadosEtiquetaZT231 d;
        d.idProduto = q[0].asInteger();
        d.produto = q[1].asString();
        d.finalidade = q[2].asString();
        d.especificacao = q[3].asString();
        d.qtdeEmbalagem = q[4].asString();
        d.numeroNota = q[5].asString();
        d.registro = q[6].asString();
        d.precaucoes = q[7].asString();
        d.modoUsar = q[8].asString();
        d.composicao = q[9].asString();
        d.quantidade = todos ? platform::formatFloat(q[10].asDecimal(), QString()) : quantidadeDigitada;
        d.lote = RetornaLoteProduto(d.idProduto);
        const QDateTime fab = RetornaDataFabricacaoProduto(d.idProduto);
        if (fab.isValid() && fab.date() > QDate(1899, 12, 30))
            d.fabricacao = fab.date();
        const QDateTime val = RetornaDataValidadeProduto(d.idProduto);
        if (val.isValid() && val.date() > QDate(1899, 12, 30))
            d.validade = val.date();
        d.epis = imagensZT231(QStringLiteral("select te.tx_codigo_imagem_zpl from cad_produto_epi cpe inner join tab_epi "
                                             "te on (te.id_epi = cpe.id_epi) where cpe.id_produto = :produto order by "
                                             "te.nm_epi"),
                              d.idProduto);
        d.riscos = imagensZT231(QStringLiteral("select tsr.tx_codigo_imagem_zpl from cad_produto_sinal_risco cpsr inner "
                                               "join tab_sinalizacao_risco tsr on (tsr.id_sinalizacao_risco = "
                                               "cpsr.id_sinalizacao_risco) where cpsr.id_produto = :produto order by "
                                               "tsr.nm_risco"),
                                d.idProduto);
        d.loteVenda = RetornaLoteVendaProduto(d.idProduto).trimmed();
        if (!d.loteVenda.isEmpty() && converteSelo) {
            const QString selo = QDir(RetornaPastaImagens()).filePath(QStringLiteral("SeloNSF.jpg"));
            if (QFileInfo::exists(selo))
                d.selo = converteSelo(selo);
        }
        r << d;
    }
    return r;
}

QString PortaZebraZT231() { return QStringLiteral("\\\\localhost\\ZebraZT231"); }

void GravaDadosFabricacaoProduto(int idProduto, const QString& lote, const QDate& fabricacao, const QDate& validade)
{
    auto& tr = commercial::transacaoTelas();
    const auto data = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); };
    platform::db::exec(tr,
                       QStringLiteral("update cad_produto set dt_fabricacao = :fabricacao, dt_validade = :validade, "
                                      "no_lote = :lote where id_produto = :id"),
                       {{"fabricacao", data(fabricacao)}, {"validade", data(validade)}, {"lote", lote.left(20)},
                        {"id", idProduto}});
    tr.commitWork();
}

ProdutoEtiquetaEmbalagem LeProdutoEtiquetaEmbalagem(int idModeloDoc, int idProduto)
{
    auto& tr = commercial::transacaoTelas();
    ProdutoEtiquetaEmbalagem r;
    r.modelo = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select ds_modelo_doc from fix_modelo_doc where id_modelo_doc = :id"), {{"id", idModeloDoc}},
        QString());
    const Rows p = platform::db::firstRow(
        tr, QStringLiteral("select dt_fabricacao, no_lote, dt_validade from cad_produto where id_produto = :id"),
        {{"id", idProduto}});
    if (!p.eof()) {
        if (!p[0].isNull())
            r.fabricacao = p[0].asDate();
        r.lote = p[1].asString();
        if (!p[2].isNull())
            r.validade = p[2].asDate();
    }
    return r;
}

QList<EtiquetaEmbalagemA4> LeEtiquetasEmbalagemA4(int idNfComercio, int idProduto)
{
    QList<EtiquetaEmbalagemA4> r;
    for (Rows q = platform::db::open(
             commercial::transacaoTelas(),
             QStringLiteral("select pe.nm_pessoa, mci.nm_produto, cp.ds_finalidade, mc.nr_nota_fiscal, cp.ds_modo_usar, "
                            "cp.ds_composicao, cp.qt_validade, tot.cd_opcao_tabela from mov_nf_comercio_item mci inner "
                            "join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio) inner join cad_produto "
                            "cp on (cp.id_produto = mci.id_produto) left join cad_pessoa pe on (pe.id_pessoa = "
                            "mc.id_destinatario_remetente) left join tab_opcao_tabela tot on (tot.id_opcao_tabela = "
                            "cp.id_tp_validade) where mci.id_nf_comercio = :documento and mci.id_produto = :produto "
                            "order by mci.id_nf_comercio_item"),
             {{"documento", idNfComercio}, {"produto", idProduto}});
         !q.eof(); q.next()) {
        EtiquetaEmbalagemA4 e;
        e.destinatario = q[0].asString();
        e.produto = q[1].asString();
        e.finalidade = q[2].asString();
        e.campo3 = QStringLiteral("NF: ") + q[3].asString() + QStringLiteral(" - ") + e.destinatario;
        e.modoUsar = q[4].asString();
        e.composicao = q[5].asString();
        if (!q[6].isNull())
            e.validade = (q[6].asString() + QLatin1Char(' ') + q[7].asString()).trimmed();
        r << e;
    }
    return r;
}

MargensEtiquetaEmbalagem LeMargensEtiquetaEmbalagem(int idModeloDoc)
{
    const Rows r = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select vl_margem_superior, vl_margem_esquerda from fix_modelo_doc where id_modelo_doc = :id"),
        {{"id", idModeloDoc}});
    MargensEtiquetaEmbalagem m;
    if (!r.eof()) {
        m.superior = (r[0].asInteger() + 5) * 10;
        m.esquerda = (r[1].asInteger() + 5) * 10;
    }
    return m;
}

QString QuantidadeEtiquetasDocumento(int idNfComercio)
{
    const platform::Decimal total = platform::db::scalarOr<platform::Decimal>(
        commercial::transacaoTelas(),
        QStringLiteral("select coalesce(sum(qt_produto), 0) from mov_nf_comercio_item where id_nf_comercio = :id"),
        {{"id", idNfComercio}}, platform::Decimal());
    return platform::formatFloat(total, QStringLiteral("###,###,##0"));
}

}  // namespace printing
