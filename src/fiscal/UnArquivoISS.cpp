#include "fiscal/UnArquivoISS.h"

#include "platform/core/Latin1.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QSaveFile>

namespace fiscal::iss {

using platform::Decimal;
using platform::db::Rows;

namespace {

QString zeros(const QString& texto, int n) { return CompletaZerosEsquerda(texto, n); }
QString brancos(const QString& texto, int n) { return CompletaEspacosDireita(texto, n); }
QString brancos(int n) { return QString(n, QLatin1Char(' ')); }
QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"); }

// The cents of an amount: the amount times 100 without decimals.
QString centavos(const Decimal& valor) { return QString::number(Arredonda(valor * Decimal(100), 0).truncated()); }

QString linhaCancelada(const DocumentoISS& d, int sequencia)
{
    return QStringLiteral("C") + data(d.dtEmissao) + zeros(QString::number(d.nrNotaFiscal), 8) + brancos(8) + brancos(d.serie, 3)
           + brancos(361) + zeros(QString::number(sequencia), 6) + QStringLiteral(".");
}

QString linhaDocumento(const DocumentoISS& d, bool recebido, int cidadeEmpresa, int sequencia)
{
    QString l = recebido ? QStringLiteral("R") : QStringLiteral("E");
    l += data(d.dtEmissao) + zeros(QString::number(d.nrNotaFiscal), 8) + brancos(8);
    l += d.tpDocIss ? QString::number(*d.tpDocIss) : QString();
    l += brancos(d.serie, 3);
    if (recebido) {
        const bool retido = d.retencaoCofins > Decimal() || d.retencaoCsll > Decimal() || d.retencaoIr > Decimal()
                            || d.retencaoPis > Decimal();
        l += retido ? QStringLiteral("R") : QStringLiteral("N");
        l += d.idCidade == cidadeEmpresa ? QStringLiteral("D") : QStringLiteral("F");
        l += brancos(4);
    } else {
        l += QStringLiteral("N") + brancos(1) + brancos(5);
    }
    l += zeros(centavos(d.vlServico), 15) + QString(15, QLatin1Char('0'));
    l += zeros(ApenasDigitos(d.inscMunicipal), 10);
    // The layout's CNPJ and CPF are digits: a number typed with its mask
    // ("123.456.789-01") is 11 digits, a CPF.
    const QString doc = ApenasDigitos(d.cnpjCpf);
    l += doc.size() == 14 ? doc : QString(14, QLatin1Char('0'));
    l += doc.size() == 11 ? doc : QString(11, QLatin1Char('0'));
    l += brancos(d.nome, 100) + brancos(5);
    l += brancos(d.logradouro, 50) + brancos(d.numero, 6) + brancos(d.complemento.left(20).trimmed(), 20);
    l += brancos(d.bairro, 50) + brancos(d.cidade, 44) + brancos(d.uf, 2);
    l += zeros(d.cep.trimmed(), 8) + zeros(QString::number(sequencia), 6) + AliquotaISS(d.aliquotaIss) + QStringLiteral(".");
    return l;
}

}  // namespace

QString NomeArquivoISS(int mes, int ano)
{
    return QStringLiteral("PMC_%1_%2.TXT").arg(mes, 2, 10, QLatin1Char('0')).arg(ano, 4, 10, QLatin1Char('0'));
}

QString AliquotaISS(const std::optional<Decimal>& aliquota)
{
    QString texto;
    if (aliquota) {
        texto = aliquota->toBrazilian(4, false);
        if (texto.contains(QLatin1Char(','))) {
            while (texto.endsWith(QLatin1Char('0')))
                texto.chop(1);
            if (texto.endsWith(QLatin1Char(',')))
                texto.chop(1);
        }
    }
    return zeros(texto, 4);
}

QStringList LinhasArquivoISS(const DadosArquivoISS& dados)
{
    QStringList linhas;
    int sequencia = 0;
    const EmpresaISS& e = dados.empresa;
    linhas << QStringLiteral("H") + zeros(ApenasDigitos(e.inscMunicipal), 10) + zeros(ApenasDigitos(e.cnpjCpf), 14) + brancos(11) + brancos(e.nome, 100)
                  + (dados.teste ? QStringLiteral("T") : QStringLiteral("N")) + zeros(QString::number(dados.mes), 2)
                  + zeros(QString::number(dados.ano), 4) + brancos(252) + zeros(QString::number(sequencia), 6) + QStringLiteral(".");
    ++sequencia;
    for (const DocumentoISS& d : dados.canceladas)
        linhas << linhaCancelada(d, sequencia++);
    Decimal totalEmitidos, totalRecebidos;
    for (const DocumentoISS& d : dados.emitidos) {
        linhas << linhaDocumento(d, false, e.idCidade, sequencia++);
        totalEmitidos += d.vlServico;
    }
    for (const DocumentoISS& d : dados.recebidos) {
        linhas << linhaDocumento(d, true, e.idCidade, sequencia++);
        totalRecebidos += d.vlServico;
    }
    const qsizetype quantidade = dados.canceladas.size() + dados.emitidos.size() + dados.recebidos.size() + 3;
    linhas << QStringLiteral("T") + zeros(QString::number(quantidade), 8) + zeros(centavos(totalEmitidos), 15)
                  + QString(15, QLatin1Char('0')) + zeros(centavos(totalRecebidos), 15) + QString(15, QLatin1Char('0')) + brancos(326)
                  + QStringLiteral(".");
    return linhas;
}

QByteArray BytesArquivoISS(const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas) {
        bytes += platform::toLatin1(l);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

namespace {

const QString kDocumentos = QStringLiteral(
    "select a.dt_emissao, a.nr_nota_fiscal, a.ds_serie_nf, b.id_tp_doc_iss, a.vl_servico,"
    " a.vl_retencao_ir, a.vl_retencao_cofins, a.vl_retencao_csll, a.vl_retencao_pis,"
    " c.no_insc_municipal, c.no_cnpj_cpf, c.nm_pessoa, c.po_aliquota_iss,"
    " d.nm_logradouro, d.ds_numero, d.ds_complemento, d.nm_bairro, d.no_cep, d.id_cidade,"
    " e.nm_cidade, e.sg_estado"
    " from mov_nf_comercio a"
    " left join tab_nat_operacao b on (b.id_nat_operacao = a.id_nat_operacao)"
    " left join cad_pessoa c on (c.id_pessoa = a.id_destinatario_remetente)"
    " left join cad_end_pessoa d on (d.id_pessoa = a.id_destinatario_remetente and d.st_fatura = 'S')"
    " left join tab_cidade e on (e.id_cidade = d.id_cidade)"
    " where b.id_tp_doc_iss > 0 and a.id_empresa = :empresa and a.dt_emissao between :inicio and :fim and %1");

std::vector<DocumentoISS> leDocumentos(platform::db::Transaction& tr, const QString& condicao, const platform::db::Params& p)
{
    std::vector<DocumentoISS> docs;
    for (Rows r = platform::db::stream(tr, kDocumentos.arg(condicao), p); !r.eof(); r.next()) {
        DocumentoISS d;
        d.dtEmissao = r["DT_EMISSAO"].asDate();
        d.nrNotaFiscal = r["NR_NOTA_FISCAL"].asInteger();
        d.serie = r["DS_SERIE_NF"].asString();
        if (!r["ID_TP_DOC_ISS"].isNull())
            d.tpDocIss = r["ID_TP_DOC_ISS"].asInteger();
        d.vlServico = r["VL_SERVICO"].asDecimal();
        d.retencaoIr = r["VL_RETENCAO_IR"].asDecimal();
        d.retencaoCofins = r["VL_RETENCAO_COFINS"].asDecimal();
        d.retencaoCsll = r["VL_RETENCAO_CSLL"].asDecimal();
        d.retencaoPis = r["VL_RETENCAO_PIS"].asDecimal();
        d.inscMunicipal = r["NO_INSC_MUNICIPAL"].asString();
        d.cnpjCpf = r["NO_CNPJ_CPF"].asString();
        d.nome = r["NM_PESSOA"].asString();
        if (!r["PO_ALIQUOTA_ISS"].isNull())
            d.aliquotaIss = r["PO_ALIQUOTA_ISS"].asDecimal();
        d.logradouro = r["NM_LOGRADOURO"].asString();
        d.numero = r["DS_NUMERO"].asString();
        d.complemento = r["DS_COMPLEMENTO"].asString();
        d.bairro = r["NM_BAIRRO"].asString();
        d.cep = r["NO_CEP"].asString();
        d.idCidade = r["ID_CIDADE"].asInteger();
        d.cidade = r["NM_CIDADE"].asString();
        d.uf = r["SG_ESTADO"].asString();
        docs.push_back(std::move(d));
    }
    return docs;
}

}  // namespace

DadosArquivoISS LeDadosArquivoISS(platform::db::Transaction& tr, int idEmpresa, int mes, int ano, bool teste)
{
    DadosArquivoISS dados;
    dados.teste = teste;
    dados.mes = mes;
    dados.ano = ano;
    Rows e = platform::db::open(tr,
                                QStringLiteral("select a.no_insc_municipal, a.no_cnpj_cpf, a.nm_pessoa, b.id_cidade from cad_pessoa a"
                                               " left join cad_end_pessoa b on (a.id_pessoa = b.id_pessoa and b.st_fatura = 'S')"
                                               " where a.id_pessoa = :id_pessoa"),
                                {{QStringLiteral("id_pessoa"), idEmpresa}});
    if (!e.eof()) {
        dados.empresa.inscMunicipal = e[0].asString();
        dados.empresa.cnpjCpf = e[1].asString();
        dados.empresa.nome = e[2].asString();
        dados.empresa.idCidade = e[3].asInteger();
    }
    const QDate inicio(ano, mes, 1);
    const platform::db::Params p{{QStringLiteral("empresa"), idEmpresa},
                                 {QStringLiteral("inicio"), inicio},
                                 {QStringLiteral("fim"), QDate(ano, mes, inicio.daysInMonth())}};
    dados.canceladas = leDocumentos(tr, QStringLiteral("b.id_tp_mov_estoque in (2,4,6) and a.id_st_nf = 4"), p);
    dados.emitidos = leDocumentos(tr, QStringLiteral("b.id_tp_mov_estoque in (2,4,6) and a.id_st_nf = 3"), p);
    dados.recebidos = leDocumentos(tr, QStringLiteral("b.id_tp_mov_estoque in (1,3,5) and a.id_st_nf in (2,3)"), p);
    return dados;
}

QString GeraArquivoISS(platform::db::Transaction& tr, int idEmpresa, int mes, int ano, bool teste, const QString& pastaPrograma)
{
    const QString edi = platform::joinPath(pastaPrograma, QStringLiteral("EDI"));
    const QString pasta = platform::joinPath(edi, QStringLiteral("ISS"));
    for (const QString& p : {edi, pasta})
        if (!QDir().mkpath(p))
            throw ErroArquivoISS((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(p)).toStdString());
    const DadosArquivoISS dados = LeDadosArquivoISS(tr, idEmpresa, mes, ano, teste);
    // The header (line H) identifies the company by its municipal
    // registration: without it the city refuses the file.
    if (ApenasDigitos(dados.empresa.inscMunicipal).isEmpty())
        throw ErroArquivoISS(QStringLiteral("Arquivo não gerado. Linha H, empresa %1: falta a inscrição municipal.")
                                 .arg(dados.empresa.nome.trimmed())
                                 .toStdString());
    const QByteArray conteudo = BytesArquivoISS(LinhasArquivoISS(dados));
    const QString nome = QDir(pasta).filePath(NomeArquivoISS(mes, ano));
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw ErroArquivoISS((QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(nome) + QStringLiteral(": ")
                              + arquivo.errorString())
                                 .toStdString());
    return nome;
}

}  // namespace fiscal::iss

namespace fiscal::iss {

std::vector<std::pair<int, QString>> EmpresasArquivoISS(platform::db::Transaction& tr)
{
    std::vector<std::pair<int, QString>> empresas;
    for (Rows r = platform::db::open(tr, QStringLiteral("select id_pessoa, nm_pessoa from cad_pessoa where ct_empresa = 'S' order by nm_pessoa"));
         !r.eof(); r.next())
        empresas.emplace_back(r[0].asInteger(), r[1].asString());
    return empresas;
}

QString MesAnteriorISS(const QDate& hoje)
{
    const QDate d = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    return d.toString(QStringLiteral("MM/yyyy"));
}

}  // namespace fiscal::iss
