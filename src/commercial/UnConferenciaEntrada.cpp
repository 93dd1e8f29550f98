#include "commercial/UnConferenciaEntrada.h"

#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/UnPastaServidor.h"

#include <QDir>
#include <QRegularExpression>

using platform::Decimal;
using platform::db::Rows;

namespace commercial {

ProdutoConferencia LeProdutoConferencia(platform::db::Transaction& tr, int idProduto)
{
    ProdutoConferencia p;
    const Rows r = platform::db::open(
        tr,
        QStringLiteral("select id_produto, cd_produto, tx_especificacoes, tx_dados_adicionais, nm_web_site, peso_bruto,"
                       " vl_comprimento, vl_altura, vl_largura from cad_produto where id_produto = :id"),
        {{"id", idProduto}});
    if (r.eof())
        return p;
    p.id = r[0].asInteger();
    p.codigo = r[1].asString().trimmed();
    p.especificacoes = r[2].asString();
    p.dadosAdicionais = r[3].asString();
    p.anexo = r[4].asString().trimmed();
    p.pesoBruto = r[5].asDecimal();
    p.comprimento = r[6].asDecimal();
    p.altura = r[7].asDecimal();
    p.largura = r[8].asDecimal();
    return p;
}

int CodigoSituacaoEspecificacao(int escolha) { return escolha >= 0 && escolha <= 2 ? -221 - escolha : 0; }
int CodigoSituacaoFoto(int escolha) { return escolha >= 0 && escolha <= 3 ? -224 - escolha : 0; }
int CodigoSituacaoAnexo(int escolha) { return escolha >= 0 && escolha <= 2 ? -228 - escolha : 0; }

QString SemSeparadorMilhar(const QString& texto)
{
    QString t = texto;
    return t.remove(QLatin1Char('.'));
}

std::optional<Decimal> LeNumeroConferencia(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::parseBrazilian(t);
}

QString FormataPesoConferencia(Decimal peso) { return platform::formatFloat(peso, QStringLiteral("###,###,##0.000")); }
QString FormataMedidaConferencia(Decimal medida) { return platform::formatFloat(medida, QStringLiteral("###,###,##0.0")); }

bool TeclaNumeroConferencia(QChar c) { return c.isDigit() || c == QLatin1Char(','); }

std::optional<RecusaConferencia> ValidaConferencia(const Conferencia& c)
{
    if (c.especificacao < 0)
        return RecusaConferencia{CampoConferencia::Especificacao, QStringLiteral("Informe a Situação do Texto")};
    if (c.foto < 0)
        return RecusaConferencia{CampoConferencia::Foto, QStringLiteral("Informe a Situação da Foto")};
    if (c.anexo < 0)
        return RecusaConferencia{CampoConferencia::Anexo, QStringLiteral("Informe a Situação do Anexo")};
    struct Medida {
        CampoConferencia campo;
        const QString& texto;
        const char* vazio;
        const char* invalido;
    };
    const Medida medidas[] = {
        {CampoConferencia::Peso, c.peso, "Informe o Peso do Produto", "Peso do Produto inválido"},
        {CampoConferencia::Comprimento, c.comprimento, "Informe o Comprimento do Produto", "Comprimento do Produto inválido"},
        {CampoConferencia::Altura, c.altura, "Informe a Altura do Produto", "Comprimento a Altura inválido"},
        {CampoConferencia::Largura, c.largura, "Informe a Largura do Produto", "Comprimento a Largura inválido"},
    };
    for (const Medida& m : medidas) {
        if (m.texto.trimmed().isEmpty())
            return RecusaConferencia{m.campo, QString::fromUtf8(m.vazio)};
        const auto valor = LeNumeroConferencia(m.texto);
        if (!valor)
            return RecusaConferencia{m.campo, QString::fromUtf8(m.invalido)};
        if (*valor <= Decimal())
            return RecusaConferencia{m.campo, QString::fromUtf8(m.vazio)};
    }
    return std::nullopt;
}

void GravaConferencia(platform::db::Transaction& tr, int idProduto, const Conferencia& c)
{
    const Decimal peso = LeNumeroConferencia(c.peso).value_or(Decimal()).rounded(3);
    platform::db::exec(
        tr,
        QStringLiteral("update cad_produto set id_situacao_especificacao = :id_especificacao,"
                       " id_situacao_foto = :id_foto, id_situacao_anexo = :id_anexo,"
                       " peso_bruto = :peso_bruto, peso_liquido = :peso_liquido,"
                       " vl_comprimento = :vl_comprimento, vl_largura = :vl_largura, vl_altura = :vl_altura"
                       " where id_produto = :id_produto"),
        {{"id_especificacao", CodigoSituacaoEspecificacao(c.especificacao)},
         {"id_foto", CodigoSituacaoFoto(c.foto)},
         {"id_anexo", CodigoSituacaoAnexo(c.anexo)},
         {"peso_bruto", platform::db::dec(peso)},
         {"peso_liquido", platform::db::dec(peso)},
         {"vl_comprimento", platform::db::dec(LeNumeroConferencia(c.comprimento).value_or(Decimal()).rounded(1))},
         {"vl_largura", platform::db::dec(LeNumeroConferencia(c.largura).value_or(Decimal()).rounded(1))},
         {"vl_altura", platform::db::dec(LeNumeroConferencia(c.altura).value_or(Decimal()).rounded(1))},
         {"id_produto", idProduto}});
}

namespace {

// The entry of `nomes` equal to `procurado` without regard to case.
QString nomeSemCaixa(const QStringList& nomes, const QString& procurado)
{
    for (const QString& n : nomes)
        if (n.compare(procurado, Qt::CaseInsensitive) == 0)
            return n;
    return QString();
}

}  // namespace

QString LocalizaFotoProduto(const QString& pastaDados, const QString& codigo)
{
    return LocalizaImagemPastaDados(pastaDados, QStringLiteral("Produtos"), codigo);
}

QString LocalizaImagemPastaDados(const QString& pastaDados, const QString& subpasta, const QString& codigo)
{
    if (codigo.trimmed().isEmpty() || pastaDados.isEmpty())
        return QString();
    const QDir dados(pastaDados);
    const QString pasta = nomeSemCaixa(dados.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks), subpasta);
    if (pasta.isEmpty())
        return QString();
    const QString caminho = dados.filePath(pasta);
    // The listing holds plain names only, so a code cannot lead elsewhere.
    const QString arquivo = nomeSemCaixa(shared::arquivosSemLinks(caminho), codigo.trimmed() + QStringLiteral(".JPG"));
    return arquivo.isEmpty() ? QString() : QDir(caminho).filePath(arquivo);
}

TipoAnexo ClassificaAnexo(const QString& anexo)
{
    const QString a = anexo.trimmed();
    if (a.isEmpty())
        return TipoAnexo::Nenhum;
    static const QRegularExpression web(QStringLiteral("^https?://[^\\s]+$"), QRegularExpression::CaseInsensitiveOption);
    if (web.match(a).hasMatch())
        return TipoAnexo::Endereco;
    // Any other scheme (ftp:, javascript:, mailto: ...) is not opened.
    static const QRegularExpression esquema(QStringLiteral("^[a-z][a-z0-9+.-]+:"), QRegularExpression::CaseInsensitiveOption);
    if (esquema.match(a).hasMatch() && !a.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        return TipoAnexo::Invalido;
    return TipoAnexo::Arquivo;
}

}  // namespace commercial
