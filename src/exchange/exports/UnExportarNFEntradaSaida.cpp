#include "exchange/exports/UnExportarNFEntradaSaida.h"

#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QSaveFile>

namespace exchange::exportacao {

using platform::db::Field;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

const QString kZeroNF = QStringLiteral("0");

QString valorNF(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("####0.00")); }
QString taxaNF(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("##0.00")); }
QString inteiroNF(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("####0")); }
QString pesoNF(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("####0.000kg")); }
QString dataNF(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }
QString modeloNF(const QString& modelo) { return modelo == QLatin1String("55") ? QStringLiteral("nfe") : QStringLiteral("nff"); }

QString textoNF(const Field& f) { return f.isNull() ? QString() : f.asString(); }
QDate dataCampoNF(const Field& f) { return f.isNull() ? QDate() : f.asDate(); }

}  // namespace

QString LinhaCamposNF(const QStringList& campos)
{
    QString linha;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0)
            linha += QLatin1Char(',');
        linha += QLatin1Char('"') + campos.at(i) + QLatin1Char('"');
    }
    return linha;
}

QString FilialCNPJ(const QString& cnpjFormatado)
{
    const qsizetype hifen = cnpjFormatado.indexOf(QLatin1Char('-'));
    const qsizetype barra = cnpjFormatado.indexOf(QLatin1Char('/'));
    if (barra >= 0)
        return cnpjFormatado.mid(barra + 1, hifen > barra ? hifen - barra - 1 : -1);
    return hifen >= 0 ? cnpjFormatado.left(hifen) : cnpjFormatado;
}

QString MensagemFiscoNF(const QString& texto)
{
    const qsizetype cerquilha = texto.indexOf(QLatin1Char('#'));
    return RemoveQuebrasLinha(cerquilha >= 0 ? texto.mid(cerquilha + 1) : texto);
}

QString LinhaDocumentoNFEntrada(const DocumentoNFEntrada& d)
{
    return LinhaCamposNF({QStringLiteral("1"), FilialCNPJ(d.cnpjEmpresa), d.cnpjParceiro, d.cfop, d.numero, d.numero, d.modelo,
                          modeloNF(d.modelo), d.serie.trimmed(), dataNF(d.entrada), dataNF(d.emissao), d.ufEmpresa, d.ufEntrega,
                          kZeroNF, valorNF(d.total), valorNF(d.baseIcms), valorNF(d.icms), valorNF(d.total - d.baseIcms), kZeroNF,
                          d.nsu, kZeroNF, kZeroNF, valorNF(d.total), MensagemFiscoNF(d.mensagemFisco)});
}

QString LinhaItemNFEntrada(const ItemNFEntrada& i, int numero)
{
    const Decimal zero;
    return LinhaCamposNF({QStringLiteral("3"), i.produto, inteiroNF(i.quantidade), valorNF(i.total), i.situacao.trimmed(),
                          QString::number(numero), QStringLiteral("52"), taxaNF(i.aliquotaIpi),
                          i.aliquotaIpi > zero ? valorNF(i.total) : kZeroNF, valorNF(i.ipi),
                          i.aliquotaIpi == zero ? valorNF(i.total) : kZeroNF, taxaNF(i.aliquotaIcms),
                          i.aliquotaIcms > zero ? valorNF(i.total) : kZeroNF, valorNF(i.icms)});
}

QString LinhaDocumentoNFSaida(const DocumentoNFSaida& d)
{
    return LinhaCamposNF({QStringLiteral("1"),
                          FilialCNPJ(d.cnpjEmpresa),
                          d.cnpjParceiro,
                          d.cfop,
                          d.numero,
                          d.numero,
                          d.modelo,
                          modeloNF(d.modelo),
                          d.serie.trimmed(),
                          dataNF(d.emissao),
                          dataNF(d.emissao),
                          d.ufEntrega,
                          d.ufEmpresa,
                          valorNF(d.maiorAliquotaIcms),
                          valorNF(d.total),
                          valorNF(d.baseIcms),
                          valorNF(d.icms),
                          valorNF(d.total - d.baseIcms),
                          kZeroNF,
                          kZeroNF,
                          d.cancelada ? QStringLiteral("S") : QStringLiteral("N"),
                          d.nsu,
                          valorNF(d.baseIpi),
                          valorNF(d.ipi),
                          valorNF(d.total - d.baseIpi),
                          d.cnpjTransportadora,
                          d.volumes,
                          d.especie,
                          pesoNF(d.pesoBruto),
                          pesoNF(d.pesoLiquido),
                          d.placa,
                          d.ufPlaca,
                          MensagemFiscoNF(d.mensagemFisco)});
}

QString LinhaItemNFSaida(const ItemNFSaida& i, int numero)
{
    const QString icms = i.tributacaoIcms == QLatin1String("40") ? QStringLiteral("07") : QStringLiteral("01");
    return LinhaCamposNF({QStringLiteral("3"), i.produto, inteiroNF(i.quantidade), valorNF(i.total), i.situacao.trimmed(),
                          QString::number(numero), i.aliquotaIpi.isZero() ? QStringLiteral("52") : QStringLiteral("50"),
                          taxaNF(i.aliquotaIpi), taxaNF(i.baseIpi), valorNF(i.ipi), taxaNF(i.total - i.baseIpi), taxaNF(i.aliquotaIcms),
                          taxaNF(i.baseIcms), valorNF(i.icms), icms, icms});
}

QString PastaTransferencia()
{
    return platform::joinPath(platform::programFolder(), QStringLiteral("Transferência"));
}

QString NomeArquivoNFEntradas(const QDate& fim)
{
    return QStringLiteral("NF Entradas ") + fim.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt");
}

QString NomeArquivoNFSaidas(const QDate& fim)
{
    return QStringLiteral("NF Saidas ") + fim.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt");
}

namespace {

// The documents of the file: the company, the period (issue dates, both
// ends), an operation type with a fiscal model, the stock movement types of
// the direction; by invoice number, then key, so that the items' statement
// walks them in the same order.
const QString kFiltroNF = QStringLiteral(
    " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
    " %1 where mc.id_empresa = :empresa and mc.dt_emissao between :inicio and :fim"
    " and tno.id_modelo_doc_fiscal is not null and mc.id_tp_mov_estoque in (%2)");
const QString kOrdemNF = QStringLiteral(" order by mc.nr_nota_fiscal, mc.id_nf_comercio");

// The own company's formatted CNPJ and the state of its billing address.
struct EmpresaNF {
    QString cnpj;
    QString uf;
};

EmpresaNF empresaNF(Transaction& tr, int idEmpresa)
{
    EmpresaNF e;
    e.cnpj = FormataCNPJCPF(platform::db::scalarOr<QString>(
        tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"), {{QStringLiteral("id"), idEmpresa}}, QString()));
    e.uf = platform::db::scalarOr<QString>(
        tr,
        QStringLiteral("select first 1 tc.sg_estado from cad_end_pessoa cep inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " where cep.st_fatura = 'S' and cep.id_pessoa = :id order by cep.id_end_pessoa"),
        {{QStringLiteral("id"), idEmpresa}}, QString());
    return e;
}

platform::db::Params parametrosNF(const ExportacaoNF& e)
{
    return {{QStringLiteral("empresa"), e.idEmpresa}, {QStringLiteral("inicio"), e.inicio}, {QStringLiteral("fim"), e.fim}};
}

// The file written line by line under a temporary name, taking its own
// name only once whole.
class ArquivoNF {
public:
    explicit ArquivoNF(const QString& caminho) : arquivo_(caminho)
    {
        if (!arquivo_.open(QIODevice::WriteOnly))
            throw ErroExportacaoNF(QStringLiteral("não foi possível criar o arquivo %1: %2")
                                       .arg(QDir::toNativeSeparators(caminho), arquivo_.errorString())
                                       .toStdString());
    }
    void linha(const QString& texto)
    {
        QByteArray bytes = platform::toWindows1252(texto);
        bytes.append("\r\n", 2);
        if (arquivo_.write(bytes) != bytes.size())
            falha();
    }
    void conclui()
    {
        if (!arquivo_.commit())
            falha();
    }

private:
    [[noreturn]] void falha()
    {
        throw ErroExportacaoNF(QStringLiteral("não foi possível gravar o arquivo %1: %2")
                                   .arg(QDir::toNativeSeparators(arquivo_.fileName()), arquivo_.errorString())
                                   .toStdString());
    }
    QSaveFile arquivo_;
};

// The frame of both files: the documents read whole (their number known
// for the progress), then written each with its items, which one statement
// walks beside them in the same order. A failure of the database or of a
// value is reported as the file's own failure; the file takes its name only
// once whole.
template <class Documento, class Item>
struct LeiauteNF {
    QString sqlDocumentos;
    QString sqlItens;  // its first column the document's key
    Documento (*leDocumento)(Rows& r, const EmpresaNF& empresa);
    Item (*leItem)(Rows& r);
    QString (*linhaDocumento)(const Documento& d);
    QString (*linhaItem)(const Item& i, int numero);
};

template <class Documento, class Item>
int exportaNF(const ExportacaoNF& e, const QString& caminho, const LeiauteNF<Documento, Item>& leiaute)
{
    if (!e.tr)
        throw std::logic_error("exportação de notas sem transação");
    try {
        Transaction& tr = *e.tr;
        const EmpresaNF empresa = empresaNF(tr, e.idEmpresa);
        std::vector<Documento> documentos;
        for (Rows r = platform::db::stream(tr, leiaute.sqlDocumentos, parametrosNF(e)); !r.eof(); r.next())
            documentos.push_back(leiaute.leDocumento(r, empresa));
        if (e.inicia)
            e.inicia(int(documentos.size()));

        ArquivoNF arquivo(caminho);
        Rows itens = platform::db::stream(tr, leiaute.sqlItens, parametrosNF(e));
        int feitos = 0;
        for (const Documento& d : documentos) {
            arquivo.linha(leiaute.linhaDocumento(d));
            int numero = 0;
            for (; !itens.eof() && itens[0].asInteger() == d.idNfComercio; itens.next())
                arquivo.linha(leiaute.linhaItem(leiaute.leItem(itens), ++numero));
            ++feitos;
            if (e.avanca)
                e.avanca(feitos);
        }
        arquivo.conclui();
        return feitos;
    } catch (const ErroExportacaoNF&) {
        throw;
    } catch (const std::exception& erro) {
        throw ErroExportacaoNF(erro.what());
    }
}

// The items' statement of a direction: the documents' filter joined to the
// items and their products, in the documents' order.
QString sqlItensNF(const QString& colunas, const QString& movimentos)
{
    return QStringLiteral("select mci.id_nf_comercio, ") + colunas
           + kFiltroNF.arg(QStringLiteral("inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                          " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"),
                           movimentos)
           + kOrdemNF + QStringLiteral(", mci.id_nf_comercio_item");
}

DocumentoNFEntrada leDocumentoEntrada(Rows& r, const EmpresaNF& empresa)
{
    DocumentoNFEntrada d;
    d.idNfComercio = r[0].asInteger();
    d.cnpjEmpresa = empresa.cnpj;
    d.cnpjParceiro = FormataCNPJCPF(textoNF(r[1]));
    d.cfop = textoNF(r[2]);
    d.numero = textoNF(r[3]);
    d.modelo = textoNF(r[4]);
    d.serie = textoNF(r[5]);
    d.entrada = dataCampoNF(r[6]);
    d.emissao = dataCampoNF(r[7]);
    d.ufEmpresa = empresa.uf;
    d.ufEntrega = textoNF(r[8]);
    d.total = r[9].asDecimal();
    d.baseIcms = r[10].asDecimal();
    d.icms = r[11].asDecimal();
    d.nsu = textoNF(r[12]);
    d.mensagemFisco = textoNF(r[13]);
    return d;
}

ItemNFEntrada leItemEntrada(Rows& r)
{
    ItemNFEntrada i;
    i.produto = textoNF(r[1]);
    i.quantidade = r[2].asDecimal();
    i.total = r[3].asDecimal();
    i.situacao = textoNF(r[4]);
    i.aliquotaIpi = r[5].asDecimal();
    i.ipi = r[6].asDecimal();
    i.aliquotaIcms = r[7].asDecimal();
    i.icms = r[8].asDecimal();
    return i;
}

DocumentoNFSaida leDocumentoSaida(Rows& r, const EmpresaNF& empresa)
{
    DocumentoNFSaida d;
    d.idNfComercio = r[0].asInteger();
    d.cnpjEmpresa = empresa.cnpj;
    d.cnpjParceiro = FormataCNPJCPF(textoNF(r[1]));
    d.cfop = textoNF(r[2]);
    d.numero = textoNF(r[3]);
    d.modelo = textoNF(r[4]);
    d.serie = textoNF(r[5]);
    d.emissao = dataCampoNF(r[6]);
    d.ufEntrega = textoNF(r[7]);
    d.ufEmpresa = empresa.uf;
    d.maiorAliquotaIcms = r[8].asDecimal();
    d.total = r[9].asDecimal();
    d.baseIcms = r[10].asDecimal();
    d.icms = r[11].asDecimal();
    d.cancelada = r[12].asInteger() == 4;
    d.nsu = textoNF(r[13]);
    d.baseIpi = r[14].asDecimal();
    d.ipi = r[15].asDecimal();
    d.cnpjTransportadora = FormataCNPJCPF(textoNF(r[16]));
    d.volumes = textoNF(r[17]);
    d.especie = textoNF(r[18]);
    d.pesoBruto = r[19].asDecimal();
    d.pesoLiquido = r[20].asDecimal();
    d.placa = textoNF(r[21]);
    d.ufPlaca = textoNF(r[22]);
    d.mensagemFisco = textoNF(r[23]);
    return d;
}

ItemNFSaida leItemSaida(Rows& r)
{
    ItemNFSaida i;
    i.produto = textoNF(r[1]);
    i.quantidade = r[2].asDecimal();
    i.total = r[3].asDecimal();
    i.situacao = textoNF(r[4]);
    i.aliquotaIpi = r[5].asDecimal();
    i.baseIpi = r[6].asDecimal();
    i.ipi = r[7].asDecimal();
    i.aliquotaIcms = r[8].asDecimal();
    i.baseIcms = r[9].asDecimal();
    i.icms = r[10].asDecimal();
    i.tributacaoIcms = textoNF(r[11]);
    return i;
}

}  // namespace

int ExportaNFEntradas(const ExportacaoNF& e, const QString& caminho)
{
    const QString movimentos = QStringLiteral("1, 3, 5");
    const LeiauteNF<DocumentoNFEntrada, ItemNFEntrada> leiaute{
        QStringLiteral("select mc.id_nf_comercio, (select p.no_cnpj_cpf from cad_pessoa p where p.id_pessoa ="
                       " mc.id_destinatario_remetente), tno.cd_cfop, mc.nr_nota_fiscal, tno.id_modelo_doc_fiscal, mc.ds_serie_nf,"
                       " mc.dt_saida_entrada, mc.dt_emissao, mc.sg_estado_entrega, mc.vl_total_nf, mc.vl_base_icms, mc.vl_icms,"
                       " mc.no_nsu, mc.tx_msg_fisco")
            + kFiltroNF.arg(QString(), movimentos) + kOrdemNF,
        sqlItensNF(QStringLiteral("cp.cd_produto, mci.qt_produto, mci.vl_total, mci.cd_situacao_tributaria, mci.po_aliq_ipi,"
                                  " mci.vl_ipi, mci.po_aliq_icms, mci.vl_icms"),
                   movimentos),
        leDocumentoEntrada, leItemEntrada, LinhaDocumentoNFEntrada, LinhaItemNFEntrada};
    return exportaNF(e, caminho, leiaute);
}

int ExportaNFSaidas(const ExportacaoNF& e, const QString& caminho)
{
    const QString movimentos = QStringLiteral("2, 4, 6");
    const LeiauteNF<DocumentoNFSaida, ItemNFSaida> leiaute{
        QStringLiteral(
            "select mc.id_nf_comercio, (select p.no_cnpj_cpf from cad_pessoa p where p.id_pessoa = mc.id_destinatario_remetente),"
            " tno.cd_cfop, mc.nr_nota_fiscal, tno.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.dt_emissao, mc.sg_estado_entrega,"
            " (select max(x.po_aliq_icms) from mov_nf_comercio_item x where x.id_nf_comercio = mc.id_nf_comercio),"
            " mc.vl_total_nf, mc.vl_base_icms, mc.vl_icms, mc.id_st_nf, mc.no_nsu,"
            " (select sum(x.vl_base_ipi) from mov_nf_comercio_item x where x.id_nf_comercio = mc.id_nf_comercio),"
            " mc.vl_ipi, (select t.no_cnpj_cpf from cad_pessoa t where t.id_pessoa = mc.id_transportadora),"
            " mc.no_volumes, mc.ds_especie, mc.vl_total_peso_brut, mc.vl_total_peso_liq, mc.ds_placa_veiculo, mc.ds_uf_placa,"
            " mc.tx_msg_fisco")
            + kFiltroNF.arg(QString(), movimentos) + kOrdemNF,
        sqlItensNF(QStringLiteral("cp.cd_produto, mci.qt_produto, mci.vl_total, mci.cd_situacao_tributaria, mci.po_aliq_ipi,"
                                  " mci.vl_base_ipi, mci.vl_ipi, mci.po_aliq_icms, mci.vl_base_total_icms, mci.vl_icms,"
                                  " mci.id_tribut_icms"),
                   movimentos),
        leDocumentoSaida, leItemSaida, LinhaDocumentoNFSaida, LinhaItemNFSaida};
    return exportaNF(e, caminho, leiaute);
}

}  // namespace exchange::exportacao
