#include "commercial/UnEtiquetaExpedicao.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Latin1.h"
#include "platform/core/Paths.h"
#include "platform/core/SaidaBruta.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnPortasImpressora.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace commercial {

using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The port the shipping-label printer is installed on.
const QString kPortaEtiqueta = QStringLiteral("LPT1");

// Characters of the recipient's address on each of its two lines.
constexpr int kLarguraEndereco = 63;

QString semAcentos(const QString& texto) { return ::RemoveAcentos(texto).trimmed(); }

// "2 / 3"; a missing number prints nothing (no "0"): "2" without the
// count, "/ 3" without the volume's number, an empty line without either.
QString volumeDe(const DadosEtiquetaExpedicao& d)
{
    if (!d.quantidadeVolumes)
        return d.volume ? QString::number(*d.volume) : QString();
    return ((d.volume ? QString::number(*d.volume) : QString()) + QStringLiteral(" / ")
            + QString::number(*d.quantidadeVolumes))
        .trimmed();
}

// The party's name and, when it has one, its address of the kind asked.
EnderecoEtiqueta leParte(Transaction& tr, int idPessoa, bool entrega)
{
    EnderecoEtiqueta e;
    e.nome = platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :p"),
                                             {{"p", idPessoa}}, QString())
                 .trimmed();
    const QString sql =
        entrega ? QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, e.no_cep, "
                                 "c.nm_cidade, c.sg_estado from cad_end_pessoa e inner join tab_cidade c on (c.id_cidade = "
                                 "e.id_cidade) where e.id_pessoa = :p and e.st_entrega = 'S' order by e.id_end_pessoa")
                : QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, e.no_cep, "
                                 "c.nm_cidade, c.sg_estado from cad_end_pessoa e inner join tab_cidade c on (c.id_cidade = "
                                 "e.id_cidade) where e.id_pessoa = :p and e.st_fatura = 'S' order by e.id_end_pessoa");
    const Rows r = platform::db::firstRow(tr, sql, {{"p", idPessoa}});
    if (r.eof())
        return e;
    e.encontrado = true;
    e.logradouro = r[0].asString().trimmed();
    e.numero = r[1].asString().trimmed();
    e.complemento = r[2].asString().trimmed();
    e.bairro = r[3].asString().trimmed();
    e.cep = r[4].asString().trimmed();
    e.cidade = r[5].asString().trimmed();
    e.uf = r[6].asString().trimmed();
    return e;
}

}  // namespace

QString EnderecoEtiqueta::texto() const
{
    if (!encontrado)
        return QString();
    return logradouro.trimmed() + QStringLiteral(", Nº ") + numero.trimmed() + QStringLiteral(", ") + complemento.trimmed()
           + QStringLiteral(" - ") + bairro.trimmed();
}

QString EnderecoEtiqueta::local() const
{
    if (!encontrado)
        return QString();
    return cidade.trimmed() + QStringLiteral(" - ") + uf;
}

QList<VolumeExpedicao> VolumesExpedicao(int idNfComercio)
{
    QList<VolumeExpedicao> l;
    for (Rows r = platform::db::open(
             transacaoTelas(),
             QStringLiteral("select e.id_nf_expedicao, e.cd_rastreamento, e.no_volume, e.st_ar, e.qt_volume, e.ds_numero_nf, "
                            "e.dt_impressao, m.nm_modalidade from mov_nf_expedicao e inner join tab_modalidade_transporte m "
                            "on (m.id_modalidade_transporte = e.id_modalidade_transporte) where e.id_nf_comercio = :id "
                            "order by e.cd_rastreamento, e.id_nf_expedicao"),
             {{"id", idNfComercio}});
         !r.eof(); r.next()) {
        VolumeExpedicao v;
        v.id = r[0].asInteger();
        v.rastreamento = r[1].asString();
        v.volume = r[2].asInteger();
        v.ar = r[3].asString();
        v.quantidade = r[4].asInteger();
        v.numeroNf = r[5].asString();
        v.impressao = r[6].asDate();
        v.modalidade = r[7].asString();
        l << v;
    }
    return l;
}

QByteArray EtiquetaExpedicaoDPL(const DadosEtiquetaExpedicao& d)
{
    const EnderecoEtiqueta& dest = d.destinatario;
    const EnderecoEtiqueta& rem = d.remetente;
    const QString endereco = ::RemoveAcentos(dest.texto());
    const auto postal = [](const EnderecoEtiqueta& e) {
        return e.encontrado ? e.cep + QStringLiteral(" - ") + e.local() : QString();
    };
    QStringList l;
    l << QChar(2) + QStringLiteral("L") << QStringLiteral("H15") << QStringLiteral("D11");
    l << QStringLiteral("121200003550150Volume:");
    l << QStringLiteral("121200003550210") + volumeDe(d);
    l << QStringLiteral("121200003350150Pedido:");
    l << QStringLiteral("121200003350210") + semAcentos(d.pedidoCliente);
    l << QStringLiteral("121200003150150NF:");
    l << QStringLiteral("121200003150210") + semAcentos(d.numeroNf);
    l << QStringLiteral("1E2405002500015B") + d.rastreamento.trimmed().toUpper();
    l << QStringLiteral("121200002300210Data da postagem:");
    l << QStringLiteral("121200002300320") + d.postagem.toString(QStringLiteral("dd/MM/yyyy"));
    l << QStringLiteral("121200002300005Destinatario:");
    l << QStringLiteral("121200002100005") + semAcentos(dest.nome);
    l << QStringLiteral("121200001900005") + endereco.left(kLarguraEndereco).trimmed();
    l << QStringLiteral("121200001700005") + endereco.mid(kLarguraEndereco, kLarguraEndereco).trimmed();
    l << QStringLiteral("121200001500005") + semAcentos(postal(dest));
    l << QStringLiteral("1E2305000800015C") + (dest.encontrado ? dest.cep.trimmed() : QString());
    l << QStringLiteral("121100000700005Remetente:");
    l << QStringLiteral("121100000550005") + semAcentos(rem.nome);
    l << QStringLiteral("111100000450005") + semAcentos(rem.texto());
    l << QStringLiteral("111100000450230") + semAcentos(rem.encontrado ? QStringLiteral(" - ") + postal(rem) : QString());
    l << QStringLiteral("1E2303000030015B") + d.pedidoCliente.trimmed().toUpper();
    l << QStringLiteral("Q0001") << QStringLiteral("E");
    return platform::toLatin1(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

std::optional<DadosEtiquetaExpedicao> LeEtiquetaExpedicao(int idNfComercio, int idNfExpedicao)
{
    Transaction& tr = transacaoTelas();
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select e.no_volume, e.qt_volume, e.ds_numero_nf, e.cd_rastreamento, e.dt_impressao, "
                       "mc.ds_pedido_cliente, mc.id_destinatario_remetente, mc.id_empresa from mov_nf_expedicao e inner join "
                       "mov_nf_comercio mc on (mc.id_nf_comercio = e.id_nf_comercio) where e.id_nf_comercio = :nf and "
                       "e.id_nf_expedicao = :volume and e.st_cancelada <> 'S'"),
        {{"nf", idNfComercio}, {"volume", idNfExpedicao}});
    if (r.eof())
        return std::nullopt;
    DadosEtiquetaExpedicao d;
    if (!r[0].isNull())
        d.volume = r[0].asInteger();
    if (!r[1].isNull())
        d.quantidadeVolumes = r[1].asInteger();
    d.numeroNf = r[2].asString();
    d.rastreamento = r[3].asString();
    d.postagem = r[4].asDate();
    d.pedidoCliente = r[5].asString();
    const int destinatario = r[6].asInteger();
    const int empresa = r[7].asInteger();
    d.destinatario = leParte(tr, destinatario, true);
    d.remetente = leParte(tr, empresa, false);
    return d;
}

QString ImprimeEtiquetaExpedicao(int idNfComercio, int idNfExpedicao, const QString& pasta)
{
    const std::optional<DadosEtiquetaExpedicao> d = LeEtiquetaExpedicao(idNfComercio, idNfExpedicao);
    if (!d)
        return QString();
    const auto falha = [](const QString& motivo) {
        return QStringLiteral("A etiqueta não foi impressa na porta ") + kPortaEtiqueta + QStringLiteral(": ") + motivo
               + QStringLiteral(". Verifique a saída configurada para esta porta (ImpressorasMatriciais).");
    };
    const QString dados = pasta.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : pasta;
    const QString arquivo = platform::joinPath(dados, arquivoEtiquetaExpedicao());
    const QByteArray bytes = EtiquetaExpedicaoDPL(*d);
    QSaveFile f(arquivo);
    if (dados.isEmpty() || !QDir().mkpath(dados) || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()
        || !f.commit())
        return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString());
    const platform::printer::DestinoBruto destino = shared::DestinoPortaImpressora(kPortaEtiqueta);
    if (!destino.configurado())
        return falha(QStringLiteral("nenhuma saída configurada"));
    QFile gravado(arquivo);
    if (!gravado.open(QIODevice::ReadOnly))
        return QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, gravado.errorString());
    const QByteArray conteudo = gravado.readAll();
    gravado.close();
    try {
        platform::printer::enviaBruto(destino, conteudo);
    } catch (const platform::printer::ErroSaidaBruta& e) {
        return falha(QString::fromStdString(e.what()));
    }
    QFile::remove(arquivo);
    return QString();
}

}  // namespace commercial
