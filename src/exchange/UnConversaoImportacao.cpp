#include "exchange/UnConversaoImportacao.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

#include <QDate>
#include <QUrl>

#include <stdexcept>

using platform::db::Transaction;

namespace exchange {

namespace {

std::shared_ptr<DecisoesImportacao> g_decisoes;

QString dataXml(const QString& texto)
{
    // year-month-day, anything after the tenth character ignored
    if (texto.size() < 10)
        return QString();
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4);
}

QChar espelho(QChar digito)
{
    switch (digito.toLatin1()) {
    case '1': return QLatin1Char('5');
    case '2': return QLatin1Char('6');
    case '3': return QLatin1Char('7');
    case '5': return QLatin1Char('1');
    case '6': return QLatin1Char('2');
    case '7': return QLatin1Char('3');
    default: return QChar();
    }
}

}  // namespace

void setDecisoesImportacao(std::shared_ptr<DecisoesImportacao> decisoes) { g_decisoes = std::move(decisoes); }
DecisoesImportacao* decisoesImportacao() { return g_decisoes.get(); }

QStringList LinhasInformacoesXML(const InformacoesXML& xml, bool horaEmissao)
{
    QStringList linhas;
    QString nome = xml.arquivo;
    if (nome.size() > 4)
        nome.chop(4);
    linhas << QStringLiteral("Nome do Arquivo XML: ") + nome;
    const QString dest = xml.destinatarioDocumento;
    if (!xml.temDestinatario)
        linhas << QStringLiteral("Destinatário: Não identificado");
    else if (dest.size() >= 12)
        linhas << QStringLiteral("Destinatário: CNPJ: ") + dest + QStringLiteral(" - ") + xml.destinatarioNome;
    else if (dest.size() == 11)
        linhas << QStringLiteral("Destinatário: CPF: ") + dest + QStringLiteral(" - ") + xml.destinatarioNome;
    else
        linhas << QStringLiteral("Destinatário: Não identificado");
    linhas << QStringLiteral("Emitente: CNPJ: ") + xml.emitenteDocumento + QStringLiteral(" - ") + xml.emitenteNome;
    QString emissao;
    if (horaEmissao) {
        if (!xml.dhEmi.isEmpty())
            emissao = dataXml(xml.dhEmi) + QStringLiteral(" Hora: ") + xml.dhEmi.mid(11, 8);
        else
            emissao = dataXml(xml.dEmi);
    } else {
        emissao = dataXml(!xml.dEmi.isEmpty() ? xml.dEmi : xml.dhEmi);
    }
    linhas << QStringLiteral("Série NF: ") + xml.serie + QStringLiteral("  Nº NF: ") + xml.numero + QStringLiteral("   ")
                  + QStringLiteral("Emissão: ") + emissao;
    return linhas;
}

QString MensagemAbortoUsuario(const QString& usuario) { return QStringLiteral("Importação abortada pelo Usúario: ") + usuario; }

QString RetornaGrupoCFOP(const QString& cfop)
{
    switch (cfop.isEmpty() ? 0 : cfop.at(0).toLatin1()) {
    case '1': return QStringLiteral("Grupo 1 - Entradas ou aquisições de serviços do estado");
    case '2': return QStringLiteral("Grupo 2 - Entradas ou aquisições de serviços de outros Estados");
    case '3': return QStringLiteral("Grupo 3 - Entradas ou aquisições de serviços do Exterior");
    case '5': return QStringLiteral("Grupo 5 - Saídas ou prestações de serviços para o Estado");
    case '6': return QStringLiteral("Grupo 6 - Saídas ou prestações de serviços para outros Estados");
    case '7': return QStringLiteral("Grupo 7 - Saídas ou prestações de serviços para o Exterior");
    default: return QString();
    }
}

QString RetornaGrupoCFOPEspelho(const QString& cfopFornecedor)
{
    const QChar d = cfopFornecedor.isEmpty() ? QChar() : espelho(cfopFornecedor.at(0));
    return d.isNull() ? QString() : RetornaGrupoCFOP(QString(d));
}

QString ValidaNossoCfop(const QString& cfopFornecedor, const QString& nossoCfop)
{
    const QString grupo = RetornaGrupoCFOPEspelho(cfopFornecedor);
    const QString digito = grupo.mid(6, 1);
    const QString nosso = nossoCfop.trimmed();
    if (digito.isEmpty() || nosso.left(1) != digito)
        return QStringLiteral("O CFOP deve iniciar com ") + digito;
    if (nosso.size() < 4)
        return QStringLiteral("O CFOP deve ter 4 dígitos.");
    for (const QChar c : nosso)
        if (!c.isDigit() || c.unicode() > 127)
            return QStringLiteral("O CFOP deve ter 4 dígitos.");
    return QString();
}

QString EnderecoAjudaGrupoCFOP(const QString& textoGrupo)
{
    const QString inicio = textoGrupo.left(7).trimmed().toUpper();
    if (inicio.size() != 7 || !inicio.startsWith(QLatin1String("GRUPO ")))
        return QString();
    const QChar d = inicio.at(6);
    if (espelho(d).isNull())
        return QString();
    const QString base = shared::settingValue(QStringLiteral("NFe/ajudaCfopGrupo") + d).trimmed();
    const QString esquema = QUrl(base).scheme().toLower();
    if (base.isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return QString();
    return base;
}

shell::PesquisaSql SqlPesquisaNaturezasImportacao(const FiltroNaturezaImportacao& filtro, const QString& tipo,
                                                  const QString& cfopPrimeiroItem)
{
    shell::PesquisaSql s;
    s.text = QStringLiteral(
        "select cd_interno, nm_natureza_interno, cd_cfop, cd_cfop2, id_nat_operacao, cd_cfop3, cd_cfop4, cd_cfop5"
        " from tab_nat_operacao where st_ativa = 'S'");
    if (!filtro.codigo.trimmed().isEmpty())
        s.text += QStringLiteral(" and cd_interno = ") + s.bind(filtro.codigo.trimmed().toUpper());
    if (!filtro.parteDescricao.trimmed().isEmpty())
        s.text += QStringLiteral(" and upper(cast(nm_natureza_interno as varchar(200)))") + s.likeContem(filtro.parteDescricao.trimmed().toUpper());
    if (!filtro.cfop.trimmed().isEmpty()) {
        const QString p = s.bind(filtro.cfop.trimmed());
        s.text += QStringLiteral(" and ((cd_cfop = %1) or (cd_cfop2 = %1) or (cd_cfop3 = %1) or (cd_cfop4 = %1) or (cd_cfop5 = %1))")
                      .arg(p);
    }
    if (tipo == QStringLiteral("Próprio")) {
        if (!cfopPrimeiroItem.isEmpty())
            s.text += QStringLiteral(" and cd_cfop = ") + s.bind(cfopPrimeiroItem);
    } else {
        const QChar d = cfopPrimeiroItem.isEmpty() ? QChar() : espelho(cfopPrimeiroItem.at(0));
        if (!d.isNull())
            s.text += QStringLiteral(" and substring(cd_cfop from 1 for 1) = ") + s.bind(QString(d));
    }
    s.text += QStringLiteral(" order by cd_interno");
    return s;
}

QString DicaPesquisaNaturezasImportacao(const QString& tipo, const QString& cfopPrimeiroItem)
{
    if (cfopPrimeiroItem.isEmpty())
        return QString();
    if (tipo == QStringLiteral("Próprio"))
        return QStringLiteral("São listadas apenas as Naturezas de Operação ativas cujo CFOP (o primeiro, na aba \"4. Opções "
                              "para Impressão\") é ")
               + cfopPrimeiroItem + QStringLiteral(", o CFOP do primeiro produto desta NF-e.");
    const QChar d = espelho(cfopPrimeiroItem.at(0));
    if (d.isNull())
        return QString();
    return QStringLiteral("São listadas apenas as Naturezas de Operação ativas cujo CFOP (o primeiro, na aba \"4. Opções "
                          "para Impressão\") começa com ")
           + d + QStringLiteral(" (a entrada correspondente ao CFOP ") + cfopPrimeiroItem
           + QStringLiteral(" do emitente). Se nenhuma aparece, cadastre ou ajuste em Naturezas de Operação uma de entrada"
                            " com esse CFOP iniciado por ")
           + d + QStringLiteral(".");
}

int ProcuraRegraNatureza(Transaction& tr, const QString& documento, const QString& natureza)
{
    // The engine compares texts ignoring trailing blanks: the exact text is
    // checked here, so a rule keyed "VENDA " does not answer "VENDA".
    for (platform::db::Rows r = platform::db::open(
             tr,
             QStringLiteral("select id_nat_operacao, ds_natureza from tab_converte_natureza"
                            " where no_cnpj_cpf = :doc and ds_natureza = :nat order by id_converte_natureza"),
             {{QStringLiteral("doc"), documento}, {QStringLiteral("nat"), natureza}});
         !r.eof(); r.next())
        if (r["ds_natureza"].asString() == natureza)
            return r["id_nat_operacao"].asInteger();
    return 0;
}

QString ProcuraRegraCfop(Transaction& tr, const QString& documento, const QString& cfopFornecedor)
{
    for (platform::db::Rows r = platform::db::open(
             tr,
             QStringLiteral("select cd_nosso_cfop, cd_cfop from tab_converte_cfop"
                            " where no_cnpj_cpf = :doc and cd_cfop = :cfop order by id_converte_cfop"),
             {{QStringLiteral("doc"), documento}, {QStringLiteral("cfop"), cfopFornecedor}});
         !r.eof(); r.next())
        if (r["cd_cfop"].asString() == cfopFornecedor && !r["cd_nosso_cfop"].asString().trimmed().isEmpty())
            return r["cd_nosso_cfop"].asString().trimmed();
    return QString();
}

void GravaRegraNatureza(const QString& documento, const QString& natureza, int idNatOperacao)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_CONVERTE_NATUREZA_ID")));
    platform::db::exec(tr,
                       QStringLiteral("insert into tab_converte_natureza (id_converte_natureza, no_cnpj_cpf, ds_natureza, "
                                      "id_nat_operacao) values (:id, :doc, :nat, :tipo)"),
                       {{QStringLiteral("id"), id},
                        {QStringLiteral("doc"), documento},
                        {QStringLiteral("nat"), natureza},
                        {QStringLiteral("tipo"), idNatOperacao}});
    tr.commit();
}

void GravaRegraCfop(const QString& documento, const QString& cfopFornecedor, const QString& nossoCfop)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_CONVERTE_CFOP_ID")));
    platform::db::exec(tr,
                       QStringLiteral("insert into tab_converte_cfop (id_converte_cfop, no_cnpj_cpf, cd_cfop, cd_nosso_cfop)"
                                      " values (:id, :doc, :cfop, :nosso)"),
                       {{QStringLiteral("id"), id},
                        {QStringLiteral("doc"), documento},
                        {QStringLiteral("cfop"), cfopFornecedor},
                        {QStringLiteral("nosso"), nossoCfop}});
    tr.commit();
}

std::optional<int> ConverterNaturezaOperacao(Transaction& tr, const PedidoNatureza& pedido, DecisoesImportacao& decisoes)
{
    if (const int id = ProcuraRegraNatureza(tr, pedido.documentoEmitente, pedido.natureza); id != 0)
        return id;
    const Resposta<int> r = decisoes.naturezaOperacao(pedido);
    if (!r.escolhida || r.valor == 0)
        return std::nullopt;
    GravaRegraNatureza(pedido.documentoEmitente, pedido.natureza, r.valor);
    return r.valor;
}

std::optional<QString> ConverterCFOP(Transaction& tr, const PedidoCfop& pedido, DecisoesImportacao& decisoes)
{
    if (const QString nosso = ProcuraRegraCfop(tr, pedido.documentoEmitente, pedido.cfopFornecedor); !nosso.isEmpty())
        return nosso;
    const Resposta<QString> r = decisoes.cfop(pedido);
    if (!r.escolhida)
        return std::nullopt;
    const QString nosso = r.valor.trimmed();
    if (const QString erro = ValidaNossoCfop(pedido.cfopFornecedor, nosso); !erro.isEmpty())
        throw std::invalid_argument(erro.toStdString());
    GravaRegraCfop(pedido.documentoEmitente, pedido.cfopFornecedor, nosso);
    return nosso;
}

}  // namespace exchange
